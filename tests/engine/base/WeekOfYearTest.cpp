#include "engine/base/WeekOfYear.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct WeekCase {
    int year, month, day;
    CalendarWeekRule rule;
    DayOfWeek firstDay;
    int week;
};

class WeekOfYearTest : public testing::TestWithParam<WeekCase> {};

TEST_P(WeekOfYearTest, MatchesTheFrameworkRule) {
    const WeekCase& c = GetParam();
    DateTime date(c.year, c.month, c.day, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(WeekOfYear::Get(date, c.rule, c.firstDay), c.week) << c.year << "-" << c.month << "-" << c.day;
}

constexpr auto Four = CalendarWeekRule::FirstFourDayWeek;

INSTANTIATE_TEST_SUITE_P(
    Table, WeekOfYearTest,
    testing::Values(
        // Late December keeps its own year's number where ISO would already say week 1.
        WeekCase{2024, 12, 30, Four, DayOfWeek::Monday, 53},
        WeekCase{2018, 12, 31, Four, DayOfWeek::Monday, 53},
        WeekCase{2025, 12, 29, Four, DayOfWeek::Monday, 53},
        // Early January before week 1 takes the previous year's last week.
        WeekCase{2021, 1, 1, Four, DayOfWeek::Monday, 53}, WeekCase{2021, 1, 3, Four, DayOfWeek::Monday, 53},
        WeekCase{2021, 1, 4, Four, DayOfWeek::Monday, 1}, WeekCase{2023, 1, 1, Four, DayOfWeek::Monday, 52},
        WeekCase{2024, 1, 1, Four, DayOfWeek::Monday, 1}, WeekCase{2026, 1, 1, Four, DayOfWeek::Monday, 1},
        WeekCase{2024, 6, 15, Four, DayOfWeek::Monday, 24},
        // The other rules and another first day.
        WeekCase{2024, 12, 31, CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 53},
        WeekCase{2022, 1, 1, CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 1},
        WeekCase{2022, 1, 1, CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 52},
        WeekCase{2023, 1, 1, CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 1}));

}  // namespace
}  // namespace Engine
