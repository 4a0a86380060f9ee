#include "libs/json/JsonRedaction.h"

#include "libs/json/JsonDocument.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonValue.h"
#include "libs/json/JsonWriter.h"

namespace VardixGames::Json {

namespace {

void Copy(JsonWriter& out, JsonValue value, const std::set<std::string, std::less<>>& keys, bool sensitive) {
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
            out.String(sensitive ? JsonRedaction::MaskValue(value.String()) : std::string(value.String()));
            break;
        case JsonKind::Array: {
            out.Raw('[');
            bool first = true;
            value.ForEachElement([&](JsonValue element) {
                out.Raw(first ? "" : ",");
                first = false;
                Copy(out, element, keys, sensitive);
            });
            out.Raw(']');
            break;
        }
        case JsonKind::Object: {
            out.Raw('{');
            bool first = true;
            value.ForEachMember([&](std::string_view key, JsonValue element) {
                out.Raw(first ? "" : ",");
                first = false;
                out.String(key);
                out.Raw(':');
                Copy(out, element, keys, sensitive || keys.count(key) > 0);
            });
            out.Raw('}');
            break;
        }
    }
}

}  // namespace

const std::set<std::string, std::less<>>& JsonRedaction::SensitiveKeys() {
    static const std::set<std::string, std::less<>> keys = {
        "email", "deviceId", "playerId", "receipt", "aifa", "asid", "andi", "amid", "idfa", "idfv", "sdkKey"};
    return keys;
}

std::string JsonRedaction::Mask(std::string_view json) {
    return Mask(json, SensitiveKeys());
}

std::string JsonRedaction::Mask(std::string_view json, const std::set<std::string, std::less<>>& keys) {
    try {
        JsonDocument document = JsonDocument::Parse(json);
        JsonWriter out;
        Copy(out, document.Root(), keys, false);
        return out.Take();
    } catch (const JsonError&) {
        return "<" + std::to_string(json.size()) + " bytes, not JSON>";
    }
}

std::string JsonRedaction::MaskValue(std::string_view value) {
    // Counted in bytes: a cut inside a multi-byte character would leave broken text.
    bool ascii = true;
    for (char c : value) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (!ascii || value.size() < 12) {
        return "***";
    }
    return std::string(value.substr(0, 2)) + "***" + std::string(value.substr(value.size() - 2));
}

}  // namespace VardixGames::Json
