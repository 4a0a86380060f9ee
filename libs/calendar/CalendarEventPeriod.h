#pragma once
// The outer window of a calendar event: no range of the event runs before "start" or after "end".
// Both ends are inclusive; an absent end leaves that side open.

#include <optional>

#include "libs/calendar/CalendarTime.h"
#include "libs/json/JsonRecord.h"

namespace Scheme {

struct CalendarEventPeriod {
    std::optional<CalendarTime> start;
    std::optional<CalendarTime> end;

    bool Contains(Engine::DateTime time) const {
        return !(start && time < start->value()) && !(end && time > end->value());
    }

    bool operator==(const CalendarEventPeriod&) const = default;

    VARDIX_JSON_RECORD(CalendarEventPeriod, start, end)
};

}  // namespace Scheme
