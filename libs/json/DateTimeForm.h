#pragma once
// Date-times travel as ISO 8601 strings: "YYYY-MM-DDTHH:MM:SS", seven fraction digits only when the
// value has ticks within its second, then "Z" (UTC), the local offset (local time) or nothing.

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "libs/json/JsonCodec.h"

namespace VardixGames::Json {

template <>
struct StringForm<Engine::DateTime> {
    // The same text as DateTime::ToIsoString, without its general formatting for UTC and
    // unspecified values (saves write many dates).
    static std::string Format(const Engine::DateTime& value);
    // Throws JsonError "invalid datetime format. value:<text>" for any other form.
    static Engine::DateTime Parse(std::string_view text);
};

}  // namespace VardixGames::Json
