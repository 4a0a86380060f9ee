#include "libs/calendar/CalendarSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/LogCapture.h"

namespace CalendarTests {
namespace {

using Engine::LogLevel;
using Engine::TimeSpan;
using Scheme::CalendarSpan;

std::int64_t Seconds(const CalendarSpan& span) {
    return span.value.Ticks() / TimeSpan::TicksPerSecond;
}

struct ParseCase {
    const char* text;
    std::int64_t seconds;
};

TEST(CalendarSpanTest, ParsesNumbersWithUnitsLeftToRight) {
    const ParseCase cases[] = {
        {"1d 2h", 93600},
        {"1d2h", 93600},
        {"-30m", -1800},
        {"2d-3h", -183600},  // one "-" negates the whole span
        {"1h30", 3600},      // digits without a unit are ignored
        {"90", 0},
        {"1.5h", 0},  // no valid number before the unit
        {"0s", 0},
        {"", 0},
        {"+5m", 300},
        {"1h 30m 15s", 5415},
        {"1d1d", 172800},
        {"x1d", 0},                        // the letter joins the pending text, which never parses again
        {"7 days", 604800},                // "ays" is left over without a unit
        {"24855d 3h 14m 7s", 2147483647},  // the largest span
        {"-24855d 3h 14m 7s", -2147483647},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(Seconds(CalendarSpan::FromString(c.text)), c.seconds) << c.text;
    }
}

TEST(CalendarSpanTest, SpansBeyondThirtyTwoBitsAreRefusedWithAnError) {
    for (const char* text : {"24856d", "24855d 3h 14m 8s", "-24856d", "2147483648s", "99999999999d 1h"}) {
        TestSupport::LogCapture log;
        EXPECT_EQ(CalendarSpan::FromString(text), CalendarSpan{}) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + text + "\" is more seconds")) << text;
    }
}

TEST(CalendarSpanTest, FormatsNonZeroPartsWithoutSeparators) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::Zero, "0s"},
        {TimeSpan(1, 2, 0, 0), "1d2h"},
        {TimeSpan::FromSeconds(-90), "-1m30s"},
        {TimeSpan(1, 0, 0, 0), "1d"},
        {TimeSpan::FromSeconds(59), "59s"},
        {TimeSpan::FromSeconds(3601), "1h1s"},
        {TimeSpan::FromSeconds(1.9), "1s"},  // truncated to whole seconds
        {TimeSpan::FromSeconds(-0.5), "0s"},
        {TimeSpan::FromSeconds(-2147483648.0), "-24855d3h14m8s"},
        {TimeSpan::FromDays(40000), "40000d"},  // beyond 32 bits of seconds still formats
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarSpan::GetString(c.span), c.text) << c.span.Ticks();
        EXPECT_EQ(CalendarSpan{c.span}.ToString(), c.text);
    }
}

TEST(CalendarSpanTest, FormattedTextParsesBackToTheSameSpan) {
    for (std::int64_t seconds : {0LL, 1LL, -1LL, 59LL, 3600LL, 93600LL, -183600LL, 86399LL, 2147483647LL,
                                 -2147483647LL, 1234567LL}) {
        CalendarSpan span{TimeSpan(seconds * TimeSpan::TicksPerSecond)};
        EXPECT_EQ(CalendarSpan::FromString(span.ToString()), span) << span.ToString();
    }
}

}  // namespace
}  // namespace CalendarTests
