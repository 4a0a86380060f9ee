#pragma once
// A configured calendar event: what it drives ("type"), an optional outer window and the
// candidate ranges, tried in list order.

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "libs/calendar/CalendarActiveRange.h"
#include "libs/calendar/CalendarEventPeriod.h"
#include "libs/calendar/CalendarRange.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct CalendarEvent {
    VardixGames::Json::NullableString id;
    VardixGames::Json::NullableString type;
    VardixGames::Json::NullableString subtype;
    std::optional<CalendarEventPeriod> period;
    VardixGames::Json::List<CalendarRange> ranges = std::vector<CalendarRange>{};

    // A new occurrence from the first range that runs at `time`, or none outside the period or
    // when no range runs.
    std::optional<CalendarActiveRange> GetActiveRange(Engine::DateTime time) const;

    bool operator==(const CalendarEvent&) const = default;

    VARDIX_JSON_RECORD(CalendarEvent, id, type, subtype, period, ranges)
};

}  // namespace Scheme
