#pragma once
// The text forms of DateTime: custom format patterns in the framework's syntax, the ISO 8601
// round-trip form, and exact parsing of both. DateTime's ToString and TryParse members forward here.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace Engine {

class DateTimeFormat {
public:
    static std::string Format(DateTime value, std::string_view format, DateTimeCulture culture);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    static std::string FormatIso(DateTime value);
    static std::optional<DateTime> ParseIso(std::string_view text);
};

}  // namespace Engine
