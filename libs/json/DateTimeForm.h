#pragma once
// Date-times travel as ISO 8601 strings: "YYYY-MM-DDTHH:MM:SS", seven fraction digits only when the
// value has ticks within its second, then "Z" (UTC), the local offset (local time) or nothing.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "libs/json/JsonCodec.h"

namespace VardixGames::Json {

template <>
struct StringForm<Engine::DateTime> {
    static std::string Format(const Engine::DateTime& value) { return value.ToIsoString(); }
    static Engine::DateTime Parse(std::string_view text) {
        if (std::optional<Engine::DateTime> value = Engine::DateTime::TryParseIso(text)) {
            return *value;
        }
        throw JsonError("invalid datetime format. value:" + std::string(text));
    }
};

}  // namespace VardixGames::Json
