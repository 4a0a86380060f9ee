#pragma once
// One candidate window of a calendar event: a repeat rule, or a start with an optional fixed
// period, and the length of each occurrence. A range whose config cannot work (no duration, a
// duration or period of zero or less, a bad repeat rule) never runs and says why once in the log.

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"
#include "libs/calendar/CalendarSpan.h"
#include "libs/calendar/CalendarTime.h"
#include "libs/calendar/TimeRange.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct CalendarRange {
    VardixGames::Json::NullableString repeat;
    std::optional<CalendarTime> start;
    std::optional<CalendarSpan> every;
    std::optional<CalendarSpan> duration;
    std::int32_t startIndex = 0;

    // Whether an occurrence runs at `now` (its end is exclusive), with its start and number.
    // Without repeat and start the range runs at any time from the minimum date-time.
    bool IsActive(Engine::DateTime now, Engine::DateTime& startTime, std::int32_t& rangeIndex) const;

    // The length of an occurrence in whole seconds, as an active range keeps it.
    std::int32_t DurationSeconds() const;

    bool operator==(const CalendarRange& other) const {
        return repeat == other.repeat && start == other.start && every == other.every &&
               duration == other.duration && startIndex == other.startIndex;
    }

    VARDIX_JSON_RECORD(CalendarRange, repeat, start, every, duration, startIndex)

private:
    bool HasRepeat() const { return repeat && !repeat->empty(); }
    const QuorvelUI::Core::TimeRange& GetTimeRange() const;
    // Logs a config fault of this range, once.
    void Report(std::string_view fault) const;

    // Run-time state, never saved: the parsed repeat rule and whether a fault was logged.
    mutable std::optional<QuorvelUI::Core::TimeRange> timeRange_;
    mutable bool reported_ = false;
};

}  // namespace Scheme
