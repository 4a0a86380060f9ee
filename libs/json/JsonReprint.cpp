#include "libs/json/JsonReprint.h"

#include "libs/json/JsonWriter.h"

namespace VardixGames::Json {

JsonReprint& JsonReprint::MaskBelow(const std::set<std::string, std::less<>>& keys, Mask mask) {
    maskedKeys_ = &keys;
    mask_ = mask;
    return *this;
}

std::string JsonReprint::Print(JsonValue root) const {
    JsonWriter out;
    Write(out, root, 0, false);
    return out.Take();
}

void JsonReprint::Break(JsonWriter& out, int depth) const {
    if (!indented_) {
        return;
    }
    out.Raw('\n');
    for (int i = 0; i < depth; ++i) {
        out.Raw("  ");
    }
}

// Depth is bounded by the document's own nesting limit.
void JsonReprint::Write(JsonWriter& out, JsonValue value, int depth, bool masked) const {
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
            out.String(masked ? mask_(value.String()) : std::string(value.String()));
            break;
        case JsonKind::Array: {
            out.Raw('[');
            bool empty = true;
            value.ForEachElement([&](JsonValue element) {
                if (!empty) {
                    out.Raw(',');
                }
                empty = false;
                Break(out, depth + 1);
                Write(out, element, depth + 1, masked);
            });
            if (!empty) {
                Break(out, depth);
            }
            out.Raw(']');
            break;
        }
        case JsonKind::Object: {
            out.Raw('{');
            bool empty = true;
            value.ForEachMember([&](std::string_view key, JsonValue element) {
                if (!empty) {
                    out.Raw(',');
                }
                empty = false;
                Break(out, depth + 1);
                out.String(key);
                out.Raw(indented_ ? ": " : ":");
                Write(out, element, depth + 1, masked || (maskedKeys_ && maskedKeys_->contains(key)));
            });
            if (!empty) {
                Break(out, depth);
            }
            out.Raw('}');
            break;
        }
    }
}

}  // namespace VardixGames::Json
