#pragma once
// A signed span of whole seconds with a short text form ("1d2h", "-30m", "0s"), used for the
// calendar's durations and periods and for the game clock's shift. In JSON it is that text.

#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"
#include "libs/json/JsonCodec.h"

namespace Scheme {

struct CalendarSpan {
    Engine::TimeSpan value;

    // Reads numbers followed by a unit d, h, m or s, left to right; blanks are skipped and a "-"
    // anywhere makes the whole span negative. A number without a unit is ignored. A total beyond
    // the 32-bit range of seconds is refused with an error line and gives the zero span.
    static CalendarSpan FromString(std::string_view text);
    // "0s" for zero, else an optional "-" and the non-zero parts in the order d, h, m, s.
    static std::string GetString(Engine::TimeSpan span);
    std::string ToString() const { return GetString(value); }

    bool operator==(const CalendarSpan&) const = default;
};

}  // namespace Scheme

namespace VardixGames::Json {

template <>
struct StringForm<Scheme::CalendarSpan> {
    static std::string Format(const Scheme::CalendarSpan& span) { return span.ToString(); }
    static Scheme::CalendarSpan Parse(std::string_view text) {
        return Scheme::CalendarSpan::FromString(text);
    }
};

}  // namespace VardixGames::Json

namespace Scheme {

// The JSON formatter of every CalendarSpan member: its text as a JSON string.
using CalendarSpanFormatter = VardixGames::Json::StringForm<CalendarSpan>;

}  // namespace Scheme
