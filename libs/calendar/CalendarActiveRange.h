#pragma once
// The current occurrence of a calendar event, as the profile saves it: which event, when it
// started, how many seconds it lasts and its occurrence number. It counts as ended before its
// start and after its end (the end itself still counts), by the calendar's clock.

#include <cstdint>

#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct CalendarEvent;

struct CalendarActiveRange {
    VardixGames::Json::NullableString id;
    Engine::DateTime startTime;
    std::int32_t duration = 0;
    std::int32_t index = 0;

    Engine::DateTime GetEndTime() const;
    bool IsEnded() const;
    bool IsActive() const { return !IsEnded(); }
    // The share of the occurrence that has passed, 0..1. With no duration it is 1 from the start on.
    float GetProgress() const;
    // The calendar's event with this id, or null. Valid until the calendar's event list changes.
    const CalendarEvent* GetEvent() const;

    bool operator==(const CalendarActiveRange&) const = default;

    VARDIX_JSON_RECORD(CalendarActiveRange, id, startTime, duration, index)
};

}  // namespace Scheme
