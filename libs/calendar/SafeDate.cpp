#include "libs/calendar/SafeDate.h"

#include <algorithm>

namespace QuorvelUI::Calendar {

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

DateTime FromTicks(std::int64_t ticks, Engine::DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

}  // namespace

DateTime SafeDate::Add(DateTime date, TimeSpan span) {
    // Both operands lie within the calendar's range, so a sum that overflows int64 is far beyond it.
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(date.Ticks(), span.Ticks(), &ticks)) {
        ticks = span.Ticks() < 0 ? 0 : DateTime::MaxTicks;
    }
    return FromTicks(ticks, date.Kind());
}

DateTime SafeDate::AddSeconds(DateTime date, std::int64_t seconds) {
    constexpr std::int64_t kLimit = DateTime::MaxTicks / TimeSpan::TicksPerSecond + 1;
    return Add(date, TimeSpan(std::clamp(seconds, -kLimit, kLimit) * TimeSpan::TicksPerSecond));
}

DateTime SafeDate::Make(int year, int month, int day, int hour, int minute) {
    if (year < 1) {
        return DateTime(0, Engine::DateTimeKind::Utc);
    }
    if (year > 9999) {
        return DateTime(DateTime::MaxTicks, Engine::DateTimeKind::Utc);
    }
    day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
    return DateTime(year, month, day, hour, minute, 0, Engine::DateTimeKind::Utc);
}

}  // namespace QuorvelUI::Calendar
