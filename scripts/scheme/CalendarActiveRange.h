#pragma once
// One active range of a calendar event, kept in the profile's events record: its start, length
// in whole seconds and repetition index.

#include <cstdint>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct CalendarActiveRange {
    VardixGames::Json::NullableString id;
    Engine::DateTime startTime;
    std::int32_t duration = 0;  // seconds
    std::int32_t index = 0;

    Engine::DateTime EndTime() const {
        return startTime.AddTicks(duration * Engine::TimeSpan::TicksPerSecond);
    }
    // Before its start or after its end.
    bool IsEnded(Engine::DateTime now) const { return now < startTime || now > EndTime(); }

    bool operator==(const CalendarActiveRange&) const = default;

    VARDIX_JSON_RECORD(CalendarActiveRange, id, startTime, duration, index)
};

}  // namespace Scheme
