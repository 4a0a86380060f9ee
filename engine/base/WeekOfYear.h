#pragma once
// Week numbers of the Gregorian calendar by the framework's rule: the week that holds a date, with
// a chosen first day of the week and a rule for week 1. Not ISO 8601: late-December days keep
// their own year's numbering, so 2024-12-30 is week 53 under FirstFourDayWeek with Monday.

#include "engine/base/DateTime.h"

namespace Engine {

enum class CalendarWeekRule { FirstDay = 0, FirstFullWeek = 1, FirstFourDayWeek = 2 };

class WeekOfYear {
public:
    WeekOfYear() = delete;

    // 1..54. A date before its year's week 1 takes the number of the previous year's last week.
    static int Get(DateTime time, CalendarWeekRule rule, ::Engine::DayOfWeek firstDayOfWeek);

private:
    static int FirstDayRule(DateTime time, int firstDayOfWeek);
    static int FullDaysRule(DateTime time, int firstDayOfWeek, int fullDays);
};

}  // namespace Engine
