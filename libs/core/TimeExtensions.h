#pragma once
// Unix-time conversions and day boundaries of date-times.

#include <cstdint>

#include "engine/base/DateTime.h"

namespace VardixGames::Core {

class TimeExtensions {
public:
    static const Engine::DateTime Epoch;

    // Whole seconds (milliseconds) since the epoch, truncated toward zero; a time not marked as
    // UTC counts as local time.
    static std::int64_t ToUnixTimestamp(Engine::DateTime value);
    static std::int64_t ToUnixMilliseconds(Engine::DateTime value);
    static Engine::DateTime MillisecondsToDateTime(std::int64_t timestamp);
    static Engine::DateTime SecondsToDateTime(std::int64_t timestamp);

    // Removes the ticks below `resolution` (positive, in 100 ns units), keeping the kind.
    static Engine::DateTime Truncate(Engine::DateTime date, std::int64_t resolution);
    static Engine::DateTime TruncateMilliseconds(Engine::DateTime date) { return Truncate(date, 10'000'000); }
    static Engine::DateTime StartOfDay(Engine::DateTime date) { return date.Date(); }
    static Engine::DateTime FirstDayOfMonth(Engine::DateTime date);
};

}  // namespace VardixGames::Core
