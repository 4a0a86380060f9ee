#pragma once
// Date arithmetic for configured calendar data: results that would leave the calendar are clamped
// to its ends, and impossible days are clamped to the month's last day, so a bad config can never
// throw out of a calendar check.

#include <cstdint>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace QuorvelUI::Calendar {

class SafeDate {
public:
    SafeDate() = delete;

    static Engine::DateTime Add(Engine::DateTime date, Engine::TimeSpan span);
    static Engine::DateTime AddSeconds(Engine::DateTime date, std::int64_t seconds);
    // A UTC date with zero seconds; the day is clamped to the month's length and a year outside
    // 1..9999 gives the nearest end of the calendar. Month, hour and minute must be valid.
    static Engine::DateTime Make(int year, int month, int day, int hour, int minute);
    // Whole seconds of a span, truncated toward zero.
    static std::int64_t WholeSeconds(Engine::TimeSpan span) {
        return span.Ticks() / Engine::TimeSpan::TicksPerSecond;
    }
};

}  // namespace QuorvelUI::Calendar
