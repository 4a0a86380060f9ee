#include "libs/calendar/TimeRange.h"

#include <gtest/gtest.h>

#include "tests/libs/calendar/CalendarTest.h"

namespace CalendarTests {
namespace {

using Engine::DateTime;
using QuorvelUI::Core::TimeRange;

constexpr int kHour = 3600;
constexpr int kDay = 86400;

TEST(TimeRangeTest, ReadsTheThreeForms) {
    struct Case {
        const char* rule;
        int year, month, day, hours, minutes, dayOfWeek;
    };
    const Case cases[] = {
        {"10:00", -1, -1, -1, 10, 0, -1},
        {"*:30", -1, -1, -1, -1, 30, -1},
        {"sat 00:00", -1, -1, -1, 0, 0, 6},
        {"sun 23:59", -1, -1, -1, 23, 59, 0},
        {"3 12:15", -1, -1, -1, 12, 15, 3},
        {"25 dec * 2024 10:00", 2024, 12, 25, 10, 0, -1},
        {"25/12/*/2024/10/00", 2024, 12, 25, 10, 0, -1},  // every separator splits
        {"1 jan x * 00:00", -1, 1, 1, 0, 0, -1},          // the third part is never read
        {"31 * * * 00:00", -1, -1, 31, 0, 0, -1},
        {"* 11 * * 10:00", -1, 11, -1, 10, 0, -1},
        {"-1:-1", -1, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        TimeRange range(c.rule, 60);
        EXPECT_TRUE(range.IsValid()) << c.rule << ": " << range.Error();
        EXPECT_EQ(range.year, c.year) << c.rule;
        EXPECT_EQ(range.month, c.month) << c.rule;
        EXPECT_EQ(range.day, c.day) << c.rule;
        EXPECT_EQ(range.hours, c.hours) << c.rule;
        EXPECT_EQ(range.minutes, c.minutes) << c.rule;
        EXPECT_EQ(range.dayOfWeek, c.dayOfWeek) << c.rule;
        EXPECT_EQ(range.duration, 60);
    }
}

TEST(TimeRangeTest, FieldsReadStarNumbersAndLowerCaseNames) {
    EXPECT_EQ(TimeRange::Parse("*"), -1);
    EXPECT_EQ(TimeRange::Parse("07"), 7);
    EXPECT_EQ(TimeRange::Parse("+7"), 7);
    EXPECT_EQ(TimeRange::Parse("seven"), -1);
    EXPECT_EQ(TimeRange::Parse(""), -1);
    EXPECT_EQ(TimeRange::ParseMonth("jan"), 1);
    EXPECT_EQ(TimeRange::ParseMonth("dec"), 12);
    EXPECT_EQ(TimeRange::ParseMonth("Dec"), -1);
    EXPECT_EQ(TimeRange::ParseMonth("5"), 5);
    EXPECT_EQ(TimeRange::ParseDayOfWeek("sun"), 0);
    EXPECT_EQ(TimeRange::ParseDayOfWeek("sat"), 6);
    EXPECT_EQ(TimeRange::ParseDayOfWeek("SAT"), -1);
    EXPECT_EQ(TimeRange::ParseDayOfWeek("jan"), -1);
}

TEST(TimeRangeTest, UnreadableFieldsReadAsAnyAndAreNamed) {
    TimeRange range("25 Dec * * 1O:00", kDay);
    EXPECT_TRUE(range.IsValid());
    EXPECT_EQ(range.month, -1);
    EXPECT_EQ(range.hours, -1);
    EXPECT_EQ(range.UnreadFields(), (std::vector<std::string>{"Dec", "1O"}));
    EXPECT_TRUE(TimeRange("25 dec * * 10:00", kDay).UnreadFields().empty());
}

TEST(TimeRangeTest, MalformedRulesAreInvalidWithAClearError) {
    struct Case {
        const char* rule;
        const char* error;
    };
    const Case cases[] = {
        {"", "has 1 parts"},
        {"10", "has 1 parts"},
        {"sat  10:00", "has 4 parts"},  // two blanks leave an empty part
        {"25 dec 2024 10:00", "has 5 parts"},
        {"25 dec * 2024 10:00 utc", "has 7 parts"},
        {"25:00", "hour 25, outside 0..23"},
        {"10:60", "minute 60, outside 0..59"},
        {"-5:00", "hour -5"},
        {"7 10:00", "day of the week 7, outside 0..6"},
        {"1 13 * * 00:00", "month 13, outside 1..12"},
        {"32 * * * 00:00", "day 32, outside 1..31"},
        {"0 * * * 00:00", "day 0"},
        {"1 jan * 0 00:00", "year 0, outside 1..9999"},
    };
    for (const Case& c : cases) {
        TimeRange range(c.rule, kDay);
        EXPECT_FALSE(range.IsValid()) << c.rule;
        EXPECT_NE(range.Error().find(c.error), std::string::npos) << c.rule << ": " << range.Error();
        EXPECT_NE(range.Error().find(std::string("\"") + c.rule + "\""), std::string::npos) << range.Error();
        EXPECT_FALSE(range.IsActive(Utc(2024, 5, 12, 10, 30)));
    }
}

struct StartCase {
    const char* rule;
    int duration;
    DateTime now;
    DateTime start;
    bool active;
};

TEST(TimeRangeTest, LatestStartAcrossDaysMonthEndsLeapYearsAndYearEnds) {
    const StartCase cases[] = {
        // daily: before today's time the latest start is yesterday's
        {"10:00", 2 * kHour, Utc(2024, 5, 12, 9, 0), Utc(2024, 5, 11, 10, 0), false},
        {"10:00", 2 * kHour, Utc(2024, 5, 12, 11, 59, 59), Utc(2024, 5, 12, 10, 0), true},
        {"10:00", 2 * kHour, Utc(2024, 5, 12, 12, 0), Utc(2024, 5, 12, 10, 0), false},
        {"10:00", 2 * kHour, Utc(2024, 1, 1, 9, 0), Utc(2023, 12, 31, 10, 0), false},
        {"10:00", 2 * kHour, Utc(2024, 3, 1, 9, 0), Utc(2024, 2, 29, 10, 0), false},
        // hourly
        {"*:30", 600, Utc(2024, 5, 12, 10, 15), Utc(2024, 5, 12, 9, 30), false},
        {"*:30", 600, Utc(2024, 5, 12, 10, 35), Utc(2024, 5, 12, 10, 30), true},
        {"*:30", 600, Utc(2024, 1, 1, 0, 15), Utc(2023, 12, 31, 23, 30), false},
        // weekly: the match must be strictly earlier than now
        {"sat 00:00", 2 * kDay, Utc(2024, 5, 12, 15, 0), Utc(2024, 5, 11), true},
        {"sat 00:00", 2 * kDay, Utc(2024, 5, 11), Utc(2024, 5, 4), false},
        {"sat 00:00", 2 * kDay, Utc(2024, 5, 11, 0, 0, 1), Utc(2024, 5, 11), true},
        {"mon 00:00", 7 * kDay, Utc(2024, 1, 1, 0, 0), Utc(2023, 12, 25), false},
        {"mon 00:00", 7 * kDay, Utc(2024, 1, 3, 8, 0), Utc(2024, 1, 1), true},
        // a full date with a year: as it stands, also while still ahead
        {"25 dec * 2024 10:00", kDay, Utc(2024, 12, 24), Utc(2024, 12, 25, 10, 0), false},
        {"25 dec * 2024 10:00", kDay, Utc(2024, 12, 25, 12, 0), Utc(2024, 12, 25, 10, 0), true},
        {"25 dec * 2024 10:00", kDay, Utc(2024, 12, 27), Utc(2024, 12, 25, 10, 0), false},
        // yearly, stepping back a year when this year's date is ahead
        {"25 dec * * 10:00", kDay, Utc(2024, 5, 12), Utc(2023, 12, 25, 10, 0), false},
        {"1 jan * * 00:00", kDay, Utc(2024, 1, 1), Utc(2024, 1, 1), true},
        {"1 jan * * 00:00", kDay, Utc(2023, 12, 31, 23, 59), Utc(2023, 1, 1), false},
        // monthly day 31: a short month takes its last day; the step back keeps the repeat rule's day
        {"31 * * * 00:00", kDay, Utc(2024, 5, 10), Utc(2024, 4, 30), false},
        {"31 * * * 00:00", kDay, Utc(2024, 4, 10), Utc(2024, 3, 31), false},
        {"31 * * * 00:00", kDay, Utc(2024, 4, 30, 12, 0), Utc(2024, 4, 30), true},
        {"31 * * * 00:00", kDay, Utc(2024, 3, 5), Utc(2024, 2, 29), false},
        {"31 * * * 00:00", kDay, Utc(2023, 3, 5), Utc(2023, 2, 28), false},
        {"15 * * * 12:00", kDay, Utc(2024, 1, 10), Utc(2023, 12, 15, 12, 0), false},
        // 29 February in common years
        {"29 feb * * 10:00", kDay, Utc(2024, 2, 10), Utc(2023, 2, 28, 10, 0), false},
        {"29 feb * * 10:00", kDay, Utc(2025, 2, 28, 11, 0), Utc(2025, 2, 28, 10, 0), true},
        {"29 feb * * 10:00", kDay, Utc(2025, 2, 10), Utc(2024, 2, 29, 10, 0), false},
        {"29 feb * 2023 10:00", kDay, Utc(2023, 6, 1), Utc(2023, 2, 28, 10, 0), false},
        // a month with today's day: 31 October has no 31 November
        {"* nov * * 10:00", kDay, Utc(2024, 10, 31, 12, 0), Utc(2023, 11, 30, 10, 0), false},
        {"* nov * * 10:00", kDay, Utc(2024, 11, 15, 12, 0), Utc(2024, 11, 15, 10, 0), true},
    };
    for (const StartCase& c : cases) {
        TimeRange range(c.rule, c.duration);
        ASSERT_TRUE(range.IsValid()) << c.rule;
        EXPECT_EQ(Text(range.GetStartTime(c.now)), Text(c.start)) << c.rule << " at " << Text(c.now);
        EXPECT_EQ(range.IsActive(c.now), c.active) << c.rule << " at " << Text(c.now);
    }
}

TEST(TimeRangeTest, FinishAndSecondsLeftFollowTheLatestStart) {
    TimeRange range("10:00", 2 * kHour);
    DateTime now = Utc(2024, 5, 12, 10, 30, 15);
    EXPECT_EQ(range.GetFinishTime(now), Utc(2024, 5, 12, 12, 0));
    EXPECT_EQ(range.GetSecondsLeft(now), 5385);
    EXPECT_EQ(range.GetSecondsLeft(Utc(2024, 5, 12, 9, 0)), -75600);
    // Less than a whole second left is no time left.
    EXPECT_FALSE(range.IsActive(Utc(2024, 5, 12, 12, 0) - Engine::TimeSpan(5'000'000)));
}

TEST(TimeRangeTest, DatesNearTheCalendarsStartDoNotThrow) {
    DateTime early = Utc(1, 1, 1, 0, 10);
    for (const char* rule : {"10:00", "*:30", "sat 00:00", "25 dec * * 10:00", "31 * * * 00:00"}) {
        TimeRange range(rule, kDay);
        EXPECT_NO_THROW(range.GetStartTime(early)) << rule;
        EXPECT_NO_THROW(range.IsActive(early)) << rule;
    }
}

}  // namespace
}  // namespace CalendarTests
