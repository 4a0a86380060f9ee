#include "libs/json/JsonRedaction.h"

#include "libs/json/JsonDocument.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonReprint.h"

namespace VardixGames::Json {

const std::set<std::string, std::less<>>& JsonRedaction::SensitiveKeys() {
    static const std::set<std::string, std::less<>> keys = {
        "email", "deviceId", "playerId", "receipt", "aifa", "asid", "andi", "amid", "idfa", "idfv", "sdkKey"};
    return keys;
}

const std::set<std::string, std::less<>>& JsonRedaction::WholeKeys() {
    static const std::set<std::string, std::less<>> keys = {"project"};
    return keys;
}

namespace {

std::string Hide(std::string_view) {
    return "***";
}

std::string Reprint(std::string_view json, const std::set<std::string, std::less<>>& keys,
                    JsonReprint::Mask mask) {
    JsonDocument document = JsonDocument::Parse(json);
    return JsonReprint(false).MaskBelow(keys, mask).Print(document.Root());
}

std::string NotJson(std::string_view json) {
    return "<" + std::to_string(json.size()) + " bytes, not JSON>";
}

}  // namespace

std::string JsonRedaction::Mask(std::string_view json) {
    try {
        return Reprint(Reprint(json, WholeKeys(), &Hide), SensitiveKeys(), &MaskValue);
    } catch (const JsonError&) {
        return NotJson(json);
    }
}

std::string JsonRedaction::Mask(std::string_view json, const std::set<std::string, std::less<>>& keys) {
    try {
        return Reprint(json, keys, &MaskValue);
    } catch (const JsonError&) {
        return NotJson(json);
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
