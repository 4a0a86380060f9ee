#pragma once
// A date formula of the calendar config: a UTC date "dd/MM/yyyy HH:mm", or a named date with an
// optional offset ("@installDay", "@installTime+3d"). In JSON it is the formula text.

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "libs/json/JsonCodec.h"

namespace Scheme {

struct CalendarTime {
    static constexpr std::string_view DateTimeFormat = "dd/MM/yyyy HH:mm";

    std::string formula;

    // Wraps the text unchecked; it is evaluated on every read of value().
    static CalendarTime FromString(std::string_view text) { return CalendarTime{std::string(text)}; }
    std::string ToString() const { return formula; }

    // The formula's date now. An unknown name or a text that is not exactly DateTimeFormat gives
    // the minimum date-time; an offset that would leave the calendar stops at its end.
    Engine::DateTime value() const;

    bool operator==(const CalendarTime&) const = default;
};

}  // namespace Scheme

namespace VardixGames::Json {

template <>
struct StringForm<Scheme::CalendarTime> {
    static std::string Format(const Scheme::CalendarTime& time) { return time.ToString(); }
    static Scheme::CalendarTime Parse(std::string_view text) {
        return Scheme::CalendarTime::FromString(text);
    }
};

}  // namespace VardixGames::Json

namespace Scheme {

// The JSON formatter of every CalendarTime member: its formula as a JSON string.
using CalendarTimeFormatter = VardixGames::Json::StringForm<CalendarTime>;

}  // namespace Scheme
