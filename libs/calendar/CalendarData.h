#pragma once
// The calendar's configuration record (key "calendar"): every event, in the order they are
// tested, and the ids whose saved occurrence is ended at start-up.

#include <string>
#include <vector>

#include "libs/calendar/CalendarEvent.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct CalendarData : VersionedConfig {
    VardixGames::Json::List<std::string> forceStop = std::vector<std::string>{};
    VardixGames::Json::List<CalendarEvent> events = std::vector<CalendarEvent>{};

    bool operator==(const CalendarData&) const = default;

    VARDIX_JSON_RECORD(CalendarData, forceStop, events, version)
};

}  // namespace Scheme
