#include "engine/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Engine::TimeSpan;

TEST(TimeSpan, FromUnitsRoundsToWholeMillisecondsHalfAwayFromZero) {
    struct Case {
        TimeSpan span;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(0.0005), 10'000},
        {TimeSpan::FromSeconds(-0.0005), -10'000},
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(1.0005), 1001 * 10'000},  // 1.0005 × 1000 lands exactly on 1000.5
        {TimeSpan::FromSeconds(0.1234), 123 * 10'000},
        {TimeSpan::FromSeconds(1.0 / 60), 17 * 10'000},  // a 60 fps frame
        {TimeSpan::FromMilliseconds(0.5), 10'000},
        {TimeSpan::FromMilliseconds(-1.5), -20'000},
        {TimeSpan::FromMinutes(1.5), 90 * TimeSpan::TicksPerSecond},
        {TimeSpan::FromHours(-0.25), -15 * TimeSpan::TicksPerMinute},
        {TimeSpan::FromDays(1.0 / 3), 28'800'000 * 10'000LL},  // 8 h, to the millisecond
        {TimeSpan::FromDays(-1.5), -36 * TimeSpan::TicksPerHour},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Ticks(), c.ticks);
    }
}

TEST(TimeSpan, FromUnitsRejectsNaNAndOverflow) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e9), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromMilliseconds(-std::numeric_limits<double>::infinity()), std::overflow_error);
    // The range check comes after the rounding: the last whole millisecond itself is refused.
    EXPECT_EQ(TimeSpan::FromMilliseconds(922'337'203'685'476.5).Ticks(), 922'337'203'685'477 * 10'000);
    EXPECT_THROW(TimeSpan::FromMilliseconds(922'337'203'685'477.0), std::overflow_error);
}

TEST(TimeSpan, ComponentsTruncateTowardZero) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    };
    const Case cases[] = {
        {TimeSpan::FromDays(-1.5), -1, -12, 0, 0, 0},       {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {TimeSpan(-1, -2, -3, -4, -5), -1, -2, -3, -4, -5}, {TimeSpan(-1), 0, 0, 0, 0, 0},
        {TimeSpan(0, 25, 61, 61), 1, 2, 2, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpan, TotalsAreTicksTimesTheReciprocal) {
    const TimeSpan span = TimeSpan::FromDays(-1.5);
    EXPECT_EQ(span.TotalDays(), -1.5);
    EXPECT_EQ(span.TotalHours(), -36.0);
    EXPECT_EQ(span.TotalMinutes(), -2160.0);
    EXPECT_EQ(span.TotalSeconds(), -129600.0);
    EXPECT_EQ(span.TotalMilliseconds(), -129600000.0);
    // 3 ticks × 1e-7 differs in the last bit from 3 / 1e7.
    EXPECT_EQ(TimeSpan(3).TotalSeconds(), 3.0 * (1.0 / 10'000'000));
    EXPECT_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922'337'203'685'477.0);
    EXPECT_EQ(TimeSpan::MinValue.TotalMilliseconds(), -922'337'203'685'477.0);
}

TEST(TimeSpan, ConstructorsRejectSpansBeyondTheRange) {
    EXPECT_EQ(TimeSpan(2, 30, 0).Ticks(), 150 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeSpan(10'675'199, 2, 48, 5, 477).Ticks(), 9'223'372'036'854'770'000);
    EXPECT_THROW(TimeSpan(10'675'199, 2, 48, 5, 478), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(-10'675'199, -2, -48, -5, -478), std::out_of_range);
}

TEST(TimeSpan, ArithmeticThrowsInsteadOfWrapping) {
    const TimeSpan hour(1, 0, 0);
    EXPECT_EQ((hour + hour).Ticks(), 2 * TimeSpan::TicksPerHour);
    EXPECT_EQ((hour - TimeSpan(2, 0, 0)), TimeSpan(-1, 0, 0));
    EXPECT_EQ(-hour, TimeSpan(-1, 0, 0));
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue.Negate(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    EXPECT_EQ(TimeSpan::MaxValue.Negate(), TimeSpan(-INT64_MAX));

    TimeSpan total;
    total += hour;
    total -= TimeSpan(0, 30, 0);
    EXPECT_EQ(total, TimeSpan(0, 30, 0));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
    EXPECT_GT(TimeSpan::MaxValue, hour);
}

TEST(TimeSpan, ToStringUsesTheConstantForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan::FromDays(-1.5), "-1.12:00:00"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
    }
}

}  // namespace
