#include "engine/base/LocalZone.h"

#include <ctime>

#include "engine/base/DateTime.h"

namespace Engine {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

struct ZoneReading {
    std::int64_t offsetSeconds = 0;
    bool daylight = false;
};

ZoneReading ReadAtUnixSeconds(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return {};
    }
    return {local.tm_gmtoff, local.tm_isdst > 0};
}

std::int64_t FloorSeconds(std::int64_t ticks) {
    const std::int64_t shifted = ticks - DateTime::UnixEpochTicks;
    std::int64_t seconds = shifted / kTicksPerSecond;
    if (shifted % kTicksPerSecond < 0) {
        --seconds;
    }
    return seconds;
}

}  // namespace

std::int64_t LocalZone::OffsetAtUtc(std::int64_t utcTicks) {
    return ReadAtUnixSeconds(FloorSeconds(utcTicks)).offsetSeconds * kTicksPerSecond;
}

std::int64_t LocalZone::OffsetAtLocal(std::int64_t localTicks) {
    // Offsets never reach a day, so the offsets in force a day either side bracket every reading
    // of this wall time; a reading is consistent when its offset is the one in force at its instant.
    const std::int64_t wall = FloorSeconds(localTicks);
    const ZoneReading before = ReadAtUnixSeconds(wall - kSecondsPerDay);
    const ZoneReading after = ReadAtUnixSeconds(wall + kSecondsPerDay);
    const bool beforeFits =
        ReadAtUnixSeconds(wall - before.offsetSeconds).offsetSeconds == before.offsetSeconds;
    const bool afterFits = ReadAtUnixSeconds(wall - after.offsetSeconds).offsetSeconds == after.offsetSeconds;

    std::int64_t offset = before.offsetSeconds;
    if (beforeFits && afterFits) {
        offset = before.daylight && !after.daylight ? after.offsetSeconds : before.offsetSeconds;
    } else if (afterFits) {
        offset = after.offsetSeconds;
    }
    return offset * kTicksPerSecond;
}

}  // namespace Engine
