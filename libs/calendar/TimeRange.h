#pragma once
// A repeat rule of the calendar: a window of `duration` seconds that starts every day at a time
// ("10:00"), every hour at a minute ("*:30"), every week on a weekday ("sat 00:00"), or on a date
// whose missing fields repeat ("25 dec * * 10:00", "31 * * * 00:00", "25 dec * 2024 10:00").
// Fields a rule leaves open ("*") are -1 and are taken from the current time.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"

namespace QuorvelUI::Core {

class TimeRange {
public:
    static constexpr std::array<std::string_view, 12> Monthes = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    static constexpr std::array<std::string_view, 7> DaysOfWeek = {"sun", "mon", "tue", "wed",
                                                                   "thu", "fri", "sat"};

    int year = -1;
    int month = -1;
    int day = -1;
    int hours = -1;
    int minutes = -1;
    int dayOfWeek = -1;
    int duration = 0;

    // A repeat rule is split at ":", " " and "/": two parts are "HH:MM", three "ddd HH:MM", six
    // "dd MMM * yyyy HH:MM" (the third part is not read). Other counts and out-of-range fields
    // make the range invalid; it then never runs and Error() says why.
    TimeRange(std::string_view rule, int durationSeconds);

    // "*" and text that is neither a number nor a name read as -1 (any).
    static int Parse(std::string_view field);
    static int ParseMonth(std::string_view field);
    static int ParseDayOfWeek(std::string_view field);

    bool IsValid() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // Fields that read as "any" only because their text was not understood ("Dec", "1O").
    const std::vector<std::string>& UnreadFields() const { return unreadFields_; }

    // The start of the latest occurrence at `now`. A day beyond the month's end is its last day.
    Engine::DateTime GetStartTime(Engine::DateTime now) const;
    Engine::DateTime GetFinishTime(Engine::DateTime now) const;
    std::int64_t GetSecondsLeft(Engine::DateTime now) const;
    // Running: started by now with whole seconds left. A start still ahead is not running.
    bool IsActive(Engine::DateTime now) const {
        return IsValid() && GetStartTime(now) <= now && GetSecondsLeft(now) > 0;
    }

private:
    int ReadField(std::string_view field, int (*parse)(std::string_view));
    void Check(std::string_view rule, int value, int min, int max, std::string_view name);
    Engine::DateTime StepBack(Engine::DateTime candidate, int y, int m, int d) const;

    std::string error_;
    std::vector<std::string> unreadFields_;
};

}  // namespace QuorvelUI::Core
