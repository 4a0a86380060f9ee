#include "libs/core/TimeExtensions.h"

namespace VardixGames::Core {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

const DateTime TimeExtensions::Epoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);

std::int64_t TimeExtensions::ToUnixTimestamp(DateTime value) {
    return (value.ToUniversalTime().Ticks() - Epoch.Ticks()) / TimeSpan::TicksPerSecond;
}

std::int64_t TimeExtensions::ToUnixMilliseconds(DateTime value) {
    return (value.ToUniversalTime().Ticks() - Epoch.Ticks()) / TimeSpan::TicksPerMillisecond;
}

DateTime TimeExtensions::MillisecondsToDateTime(std::int64_t timestamp) {
    return Epoch.AddMilliseconds(static_cast<double>(timestamp));
}

DateTime TimeExtensions::SecondsToDateTime(std::int64_t timestamp) {
    return Epoch.AddSeconds(static_cast<double>(timestamp));
}

DateTime TimeExtensions::Truncate(DateTime date, std::int64_t resolution) {
    return DateTime(date.Ticks() - date.Ticks() % resolution, date.Kind());
}

DateTime TimeExtensions::FirstDayOfMonth(DateTime date) {
    return DateTime(date.Year(), date.Month(), 1, date.Kind());
}

}  // namespace VardixGames::Core
