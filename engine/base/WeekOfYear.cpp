#include "engine/base/WeekOfYear.h"

namespace Engine {

int WeekOfYear::Get(DateTime time, CalendarWeekRule rule, ::Engine::DayOfWeek firstDayOfWeek) {
    const int first = static_cast<int>(firstDayOfWeek);
    switch (rule) {
        case CalendarWeekRule::FirstDay:
            return FirstDayRule(time, first);
        case CalendarWeekRule::FirstFullWeek:
            return FullDaysRule(time, first, 7);
        case CalendarWeekRule::FirstFourDayWeek:
            return FullDaysRule(time, first, 4);
    }
    return FullDaysRule(time, first, 4);
}

// Week 1 is the week that holds 1 January, however few of its days fall in the year.
int WeekOfYear::FirstDayRule(DateTime time, int firstDayOfWeek) {
    const int dayOfYear = time.DayOfYear() - 1;
    const int dayForJan1 = static_cast<int>(time.DayOfWeek()) - dayOfYear % 7;
    const int offset = (dayForJan1 - firstDayOfWeek + 14) % 7;
    return (dayOfYear + offset) / 7 + 1;
}

// Week 1 is the first week with at least `fullDays` days in the year.
int WeekOfYear::FullDaysRule(DateTime time, int firstDayOfWeek, int fullDays) {
    const int dayOfYear = time.DayOfYear() - 1;
    const int dayForJan1 = static_cast<int>(time.DayOfWeek()) - dayOfYear % 7;
    int offset = (firstDayOfWeek - dayForJan1 + 14) % 7;
    if (offset != 0 && offset >= fullDays) {
        offset -= 7;
    }
    const int day = dayOfYear - offset;
    if (day >= 0) {
        return day / 7 + 1;
    }
    // Before week 1: the week of the previous year's last day. The calendar has no year before
    // year 1, whose first days then count as its week 1.
    if (time.Year() == 1) {
        return 1;
    }
    return FullDaysRule(time.AddDays(-(dayOfYear + 1)), firstDayOfWeek, fullDays);
}

}  // namespace Engine
