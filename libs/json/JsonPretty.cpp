#include "libs/json/JsonPretty.h"

#include "libs/json/JsonDocument.h"
#include "libs/json/JsonValue.h"
#include "libs/json/JsonWriter.h"

namespace VardixGames::Json {

namespace {

void Indent(JsonWriter& out, int depth) {
    out.Raw('\n');
    for (int i = 0; i < depth; ++i) {
        out.Raw("  ");
    }
}

// Depth is bounded by the document's own nesting limit.
void PrintValue(JsonWriter& out, JsonValue value, int depth) {
    switch (value.Kind()) {
        case JsonKind::Null:
            out.Null();
            break;
        case JsonKind::Bool:
            out.Bool(value.Bool());
            break;
        case JsonKind::Integer:
            out.Integer(value.Integer());
            break;
        case JsonKind::Unsigned:
            out.Unsigned(value.Unsigned());
            break;
        case JsonKind::Float:
            out.Double(value.Float());
            break;
        case JsonKind::String:
        case JsonKind::Key:
            out.String(value.String());
            break;
        case JsonKind::Array: {
            if (value.ElementCount() == 0) {
                out.Raw("[]");
                break;
            }
            out.Raw('[');
            bool first = true;
            value.ForEachElement([&](JsonValue element) {
                if (!first) {
                    out.Raw(',');
                }
                first = false;
                Indent(out, depth + 1);
                PrintValue(out, element, depth + 1);
            });
            Indent(out, depth);
            out.Raw(']');
            break;
        }
        case JsonKind::Object: {
            bool first = true;
            value.ForEachMember([&](std::string_view key, JsonValue element) {
                out.Raw(first ? "{" : ",");
                first = false;
                Indent(out, depth + 1);
                out.String(key);
                out.Raw(": ");
                PrintValue(out, element, depth + 1);
            });
            if (first) {
                out.Raw("{}");
                break;
            }
            Indent(out, depth);
            out.Raw('}');
            break;
        }
    }
}

}  // namespace

std::string JsonPretty::Print(std::string_view json) {
    JsonDocument document = JsonDocument::Parse(json);
    JsonWriter out;
    PrintValue(out, document.Root(), 0);
    return out.Take();
}

}  // namespace VardixGames::Json
