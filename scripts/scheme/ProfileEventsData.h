#pragma once
// The game clock's shift and the calendar's saved occurrences (store key "events").

#include <vector>

#include "libs/calendar/CalendarActiveRange.h"
#include "libs/calendar/CalendarSpan.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ProfileEventsData {
    CalendarSpan clockSpan;
    VardixGames::Json::List<CalendarActiveRange> periods = std::vector<CalendarActiveRange>{};

    bool operator==(const ProfileEventsData&) const = default;

    VARDIX_JSON_RECORD(ProfileEventsData, clockSpan, periods)
};

}  // namespace Scheme
