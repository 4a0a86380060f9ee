#include "libs/calendar/CalendarRange.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "libs/calendar/SafeDate.h"

namespace Scheme {

using Engine::DateTime;
using QuorvelUI::Calendar::SafeDate;

std::int32_t CalendarRange::DurationSeconds() const {
    if (!duration) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(SafeDate::WholeSeconds(duration->value),
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const QuorvelUI::Core::TimeRange& CalendarRange::GetTimeRange() const {
    if (!timeRange_) {
        timeRange_.emplace(*repeat, DurationSeconds());
        for (const std::string& field : timeRange_->UnreadFields()) {
            Engine::Log::Warning("[Calendar] Repeat rule \"" + *repeat + "\": \"" + field +
                                 "\" is neither \"*\", a number nor a name in lower case; it reads as any");
        }
    }
    return *timeRange_;
}

void CalendarRange::Report(std::string_view fault) const {
    if (!reported_) {
        reported_ = true;
        VardixGames::Json::JsonWriter writer;
        VardixGames::Json::Codec<CalendarRange>::Write(writer, *this);
        Engine::Log::Error("[Calendar] A range never runs: " + std::string(fault) + ". " + writer.Text());
    }
}

bool CalendarRange::IsActive(DateTime now, DateTime& startTime, std::int32_t& rangeIndex) const {
    startTime = DateTime::MinValue;
    rangeIndex = startIndex;
    if (!duration) {
        Report("it has no duration");
        return false;
    }
    if (duration->value <= Engine::TimeSpan::Zero) {
        Report("its duration is not a positive span");
        return false;
    }
    if (!HasRepeat() && !start) {
        return true;
    }
    if (HasRepeat()) {
        const QuorvelUI::Core::TimeRange& range = GetTimeRange();
        if (!range.IsValid()) {
            Report(range.Error());
            return false;
        }
        startTime = range.GetStartTime(now);
    } else {
        DateTime first = start->value();
        if (first > now) {
            return false;
        }
        startTime = first;
        if (every) {
            const std::int64_t period = every->value.Ticks();
            if (period <= 0) {
                Report("its \"every\" is not a positive span");
                return false;
            }
            const std::int64_t steps = (now - first).Ticks() / period;
            const std::int64_t index = startIndex + steps;
            if (index > std::numeric_limits<std::int32_t>::max()) {
                Report("its occurrence number passes the 32-bit range");
                return false;
            }
            rangeIndex = static_cast<std::int32_t>(index);
            startTime = SafeDate::Add(first, Engine::TimeSpan(period * steps));
        }
    }
    return startTime <= now && (now - startTime) < duration->value;
}

}  // namespace Scheme
