#include "libs/calendar/CalendarRange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "libs/calendar/CalendarEvent.h"
#include "tests/libs/calendar/CalendarTest.h"
#include "tests/support/LogCapture.h"

namespace CalendarTests {
namespace {

using Engine::DateTime;
using Engine::LogLevel;
using Scheme::CalendarEvent;
using Scheme::CalendarRange;
using Scheme::CalendarSpan;
using Scheme::CalendarTime;

CalendarRange Range(const char* repeat, const char* start, const char* every, const char* duration,
                    std::int32_t startIndex = 0) {
    CalendarRange range;
    if (repeat) {
        range.repeat = repeat;
    }
    if (start) {
        range.start = CalendarTime::FromString(start);
    }
    if (every) {
        range.every = CalendarSpan::FromString(every);
    }
    if (duration) {
        range.duration = CalendarSpan::FromString(duration);
    }
    range.startIndex = startIndex;
    return range;
}

struct Occurrence {
    bool active;
    DateTime start;
    std::int32_t index;
};

Occurrence At(const CalendarRange& range, DateTime now) {
    Occurrence result{};
    result.active = range.IsActive(now, result.start, result.index);
    return result;
}

TEST(CalendarRangeTest, StartWithEveryCountsWholePeriods) {
    const CalendarRange range = Range(nullptr, "01/01/2024 00:00", "7d", "2d", 3);
    struct Case {
        DateTime now;
        bool active;
        DateTime start;
        std::int32_t index;
    };
    const Case cases[] = {
        {Utc(2023, 12, 31, 23, 59), false, DateTime::MinValue, 3},  // before the first start
        {Utc(2024, 1, 1), true, Utc(2024, 1, 1), 3},
        {Utc(2024, 1, 2, 23, 59, 59), true, Utc(2024, 1, 1), 3},
        {Utc(2024, 1, 3), false, Utc(2024, 1, 1), 3},  // the end is exclusive
        {Utc(2024, 1, 8), true, Utc(2024, 1, 8), 4},
        {Utc(2024, 1, 7, 23, 59, 59), false, Utc(2024, 1, 1), 3},
        {Utc(2024, 3, 1), false, Utc(2024, 2, 26), 11},
        {Utc(2025, 1, 6, 12, 0), true, Utc(2025, 1, 6), 56},  // across the year end
    };
    for (const Case& c : cases) {
        Occurrence got = At(range, c.now);
        EXPECT_EQ(got.active, c.active) << Text(c.now);
        EXPECT_EQ(Text(got.start), Text(c.start)) << Text(c.now);
        EXPECT_EQ(got.index, c.index) << Text(c.now);
    }
}

TEST(CalendarRangeTest, OneWindowFromAStartAndTheRangeThatAlwaysRuns) {
    const CalendarRange once = Range(nullptr, "12/05/2024 18:30", nullptr, "1h");
    EXPECT_FALSE(At(once, Utc(2024, 5, 12, 18, 29)).active);
    EXPECT_TRUE(At(once, Utc(2024, 5, 12, 19, 29)).active);
    EXPECT_FALSE(At(once, Utc(2024, 5, 12, 19, 30)).active);

    const CalendarRange always = Range(nullptr, nullptr, nullptr, "7d", 2);
    Occurrence got = At(always, Utc(2024, 5, 12));
    EXPECT_TRUE(got.active);
    EXPECT_EQ(got.start, DateTime::MinValue);
    EXPECT_EQ(got.index, 2);

    // A start that does not parse runs from the beginning of time.
    EXPECT_FALSE(At(Range(nullptr, "12/5/2024 18:30", nullptr, "1h"), Utc(2024, 5, 12)).active);
    EXPECT_TRUE(At(Range("", "12/5/2024 18:30", nullptr, "1h"), Utc(1, 1, 1, 0, 30)).active);
}

TEST(CalendarRangeTest, RepeatRuleKeepsTheStartIndex) {
    const CalendarRange range = Range("sat 00:00", "01/01/2030 00:00", "1d", "2d", 5);
    Occurrence got = At(range, Utc(2024, 5, 12, 15, 0));
    EXPECT_TRUE(got.active);  // start and every are not used with a repeat rule
    EXPECT_EQ(got.start, Utc(2024, 5, 11));
    EXPECT_EQ(got.index, 5);
}

TEST(CalendarRangeTest, BrokenRangesNeverRunAndLogTheirFaultOnce) {
    struct Case {
        CalendarRange range;
        const char* fault;
    };
    const Case cases[] = {
        {Range(nullptr, "01/01/2024 00:00", "0s", "1d"), "\"every\" is not a positive span"},
        {Range(nullptr, "01/01/2024 00:00", "-7d", "1d"), "\"every\" is not a positive span"},
        {Range(nullptr, "01/01/2024 00:00", "1.5h", "1d"), "\"every\" is not a positive span"},
        {Range(nullptr, "01/01/2024 00:00", nullptr, nullptr), "it has no duration"},
        {Range("10:00", nullptr, nullptr, nullptr), "it has no duration"},
        {Range(nullptr, nullptr, nullptr, nullptr), "it has no duration"},
        {Range(nullptr, nullptr, nullptr, "0s"), "its duration is not a positive span"},
        {Range("10:00", nullptr, nullptr, "-2h"), "its duration is not a positive span"},
        {Range("10:00", nullptr, nullptr, "24856d"), "its duration is not a positive span"},
        {Range("25:00", nullptr, nullptr, "1h"), "hour 25"},
        {Range("sat 10:00:00", nullptr, nullptr, "1h"), "has 4 parts"},
        {Range("10", nullptr, nullptr, "1h"), "has 1 parts"},
        {Range(nullptr, "01/01/2024 00:00", "1s", "1d", std::numeric_limits<std::int32_t>::max() - 5),
         "occurrence number passes the 32-bit range"},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        Occurrence first{};
        EXPECT_NO_THROW(first = At(c.range, Utc(2024, 5, 12)));
        Occurrence second = At(c.range, Utc(2024, 5, 13));
        EXPECT_FALSE(first.active) << c.fault;
        EXPECT_FALSE(second.active) << c.fault;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.fault)) << c.fault;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.fault;
    }
}

TEST(CalendarRangeTest, UnreadRepeatFieldsWarnOnceAndReadAsAny) {
    TestSupport::LogCapture log;
    const CalendarRange range = Range("1 Dec * * 00:00", nullptr, nullptr, "1d");
    // Read as the first of every month.
    EXPECT_TRUE(At(range, Utc(2024, 5, 1, 8, 0)).active);
    EXPECT_TRUE(At(range, Utc(2024, 6, 1, 8, 0)).active);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Dec\" is neither"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(CalendarRangeTest, EventTakesTheFirstRunningRangeInsideItsPeriod) {
    CalendarEvent event;
    event.id = "spring";
    event.period = Scheme::CalendarEventPeriod{CalendarTime::FromString("01/03/2024 12:00"),
                                               CalendarTime::FromString("31/05/2024 00:00")};
    event.ranges = std::vector<CalendarRange>{Range("12:00", nullptr, nullptr, "1h", 1),
                                              Range("sat 00:00", nullptr, nullptr, "2d", 7)};

    std::optional<Scheme::CalendarActiveRange> noon = event.GetActiveRange(Utc(2024, 5, 11, 12, 30));
    ASSERT_TRUE(noon);
    EXPECT_EQ(*noon, (Scheme::CalendarActiveRange{"spring", Utc(2024, 5, 11, 12, 0), 3600, 1}));

    std::optional<Scheme::CalendarActiveRange> weekend = event.GetActiveRange(Utc(2024, 5, 12, 15, 0));
    ASSERT_TRUE(weekend);
    EXPECT_EQ(*weekend, (Scheme::CalendarActiveRange{"spring", Utc(2024, 5, 11), 172800, 7}));

    EXPECT_FALSE(event.GetActiveRange(Utc(2024, 5, 14, 15, 0)));  // no range runs
    // Both ends of the period are inclusive.
    EXPECT_TRUE(event.GetActiveRange(Utc(2024, 3, 1, 12, 0)));
    EXPECT_FALSE(event.GetActiveRange(Utc(2024, 2, 29, 12, 30)));  // the range runs, the period not yet
    event.ranges->front() = Range("00:00", nullptr, nullptr, "1h", 1);
    EXPECT_TRUE(event.GetActiveRange(Utc(2024, 5, 31, 0, 0)));
    EXPECT_FALSE(event.GetActiveRange(Utc(2024, 5, 31, 0, 0, 1)));

    event.ranges.reset();
    EXPECT_FALSE(event.GetActiveRange(Utc(2024, 5, 11, 12, 30)));
}

}  // namespace
}  // namespace CalendarTests
