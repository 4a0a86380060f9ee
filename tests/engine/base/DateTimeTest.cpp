/*
 * Exercises a calendar date-time value held as a count of 100-nanosecond ticks since the start of
 * year 1 and tagged with a kind: Utc, Local or Unspecified. Calendar arithmetic and custom formats
 * run as plain tests, while conversions and text that depend on the zone run on a fixture that
 * swaps the process's TZ variable around each test. Many tests walk a table of inputs and expected
 * results. Equality between two values ignores the kind, so a test that cares about the kind has
 * to check Kind() separately.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

// Readable failure messages.
void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.ToIsoString();
}
// Both overloads have to live in namespace Engine, because googletest finds PrintTo by
// argument-dependent lookup on the printed type. In the anonymous namespace below they would not
// be found for these types.
void PrintTo(const TimeSpan& value, std::ostream* out) {
    *out << value.ToString();
}

}  // namespace Engine

namespace {

using Engine::DateTime;
using Engine::DateTimeCulture;
using Engine::DateTimeKind;
using Engine::DayOfWeek;
using Engine::TimeSpan;

constexpr DateTimeKind Utc = DateTimeKind::Utc;
constexpr DateTimeKind Local = DateTimeKind::Local;
constexpr DateTimeKind Unspecified = DateTimeKind::Unspecified;

// Runs a test in a fixed time zone and restores the process's zone afterwards.
class LocalZoneTest : public testing::Test {
protected:
    // Can be called again in the middle of a test, since the zone to restore is saved in SetUp and
    // not here. TZ belongs to the whole process, so these tests cannot share it with another
    // thread that reads local time.
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library keeps the zone it last parsed, so it is told to read TZ again after the
        // change.
        tzset();
    }
    void SetUp() override {
        const char* previous = std::getenv("TZ");
        // An unset TZ and an empty one mean different things to the C library, so the flag
        // remembers which it was and TearDown can unset the variable again.
        hadZone_ = previous != nullptr;
        // The text is copied before UseZone runs, because the pointer from getenv may become
        // invalid once setenv changes the variable. The null check matters too: a std::string
        // cannot be built from a null pointer.
        previousZone_ = previous != nullptr ? previous : "";
        // Moscow suits both groups of tests: it stays at UTC+3 throughout 2024, yet still had
        // summer time at UTC+4 in 2010.
        UseZone("Europe/Moscow");
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", previousZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Needed after either branch, or later tests in the process would go on with the zone of
        // this one.
        tzset();
    }

private:
    bool hadZone_ = false;
    std::string previousZone_;
};

// Fixes the origin and the unit of the count. 1 January 1970 lies 719,162 days after 1 January of
// year 1, and 719,162 days of 864,000,000,000 ticks give 621,355,968,000,000,000. The constructor
// goes down to milliseconds, so the last case ends 9,999 ticks short of MaxValue.
TEST(DateTime, TicksCountFromYearOne) {
    struct Case {
        DateTime value;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {DateTime(1, 1, 1), 0},
        {DateTime(1970, 1, 1), 621'355'968'000'000'000},
        {DateTime(2024, 2, 29), 638'447'616'000'000'000},
        {DateTime(2000, 3, 1), 630'874'656'000'000'000},
        {DateTime(9999, 12, 31, 23, 59, 59, 999), 3'155'378'975'999'990'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Ticks(), c.ticks);
    }
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    // A default-constructed value equals MinValue, the date that stands for "not set", and carries
    // no zone.
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().Kind(), Unspecified);
}

// The rows sit where splitting a day count into years goes wrong most easily. 31 December 2024 is
// day 1460, counted from zero, of the four years that start in 2021; 1460 / 365 gives 4 where the
// year index must be 3. 31 December 2000 does the same with centuries: 146,096 / 36,524 is exactly
// 4. Day 60 is 29 February in 2024 but 1 March in 1900.
TEST(DateTime, ComponentsComeBackFromTicks) {
    struct Case {
        DateTime value;
        int year, month, day, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    const Case cases[] = {
        {DateTime(1, 1, 1), 1, 1, 1, 1, DayOfWeek::Monday},
        {DateTime(2024, 2, 29), 2024, 2, 29, 60, DayOfWeek::Thursday},
        {DateTime(2024, 12, 30), 2024, 12, 30, 365, DayOfWeek::Monday},
        {DateTime(2024, 12, 31), 2024, 12, 31, 366, DayOfWeek::Tuesday},
        {DateTime(2023, 12, 31), 2023, 12, 31, 365, DayOfWeek::Sunday},
        {DateTime(2000, 12, 31), 2000, 12, 31, 366, DayOfWeek::Sunday},  // 400-year leap day
        {DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},     // 1900 is no leap year
        {DateTime::MaxValue, 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        // The weekday check prints the date, because the two enum values alone would not tell
        // which row failed.
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek) << c.value.ToIsoString();
    }

    const DateTime time(2024, 3, 5, 7, 8, 9, 123, Utc);
    EXPECT_EQ(time.Hour(), 7);
    EXPECT_EQ(time.Minute(), 8);
    EXPECT_EQ(time.Second(), 9);
    EXPECT_EQ(time.Millisecond(), 123);
    // With five arguments a TimeSpan starts with days, hence the leading 0; the three-argument
    // form used further down starts with hours.
    EXPECT_EQ(time.TimeOfDay(), TimeSpan(0, 7, 8, 9, 123));
    EXPECT_EQ(time.Date(), DateTime(2024, 3, 5));
    // The comparison above passes whatever the kind is, so this line is what shows that cutting
    // off the time keeps Utc.
    EXPECT_EQ(time.Date().Kind(), Utc);
}

// Each call breaks one field and leaves the others valid, so a throw can be traced to that field.
// The day is checked against the month and year, as 29 February 2023 and 31 April show, and hour
// 24 is refused. A single integer argument is a tick count, valid from 0 to MaxTicks inclusive.
TEST(DateTime, InvalidFieldsThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

// A century year is a leap year when 400 divides it: 2000 is one, 1900 and 2100 are not. Both
// queries check their arguments and throw for year 0 or month 0 instead of returning a value.
TEST(DateTime, CalendarQueries) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

// Fractional amounts are turned into milliseconds and rounded to the nearest whole one, with
// halves going away from zero. 0.0005 s is 0.5 ms, which becomes 1 ms or 10,000 ticks; -2.5 ms
// becomes -3 ms or -30,000 ticks; 0.4999 ms becomes 0. AddTicks, Add and subtraction of a span
// skip the rounding and stay exact to the tick.
TEST(DateTime, FractionalAddsRoundToWholeMilliseconds) {
    const DateTime start(2024, 1, 1, Utc);
    struct Case {
        DateTime value;
        std::int64_t ticksAfterStart;
    };
    const Case cases[] = {
        {start.AddSeconds(0.0005), 10'000},
        {start.AddSeconds(-0.0005), -10'000},
        {start.AddSeconds(0.0004999), 0},
        {start.AddSeconds(1.0005), 10'010'000},
        {start.AddMilliseconds(0.5), 10'000},
        {start.AddMilliseconds(-2.5), -30'000},
        {start.AddMinutes(0.5), 30 * TimeSpan::TicksPerSecond},
        {start.AddHours(-1.5), -90 * TimeSpan::TicksPerMinute},
        {start.AddDays(1.0 / 3), 28'800'000 * 10'000LL},
        {start.AddTicks(7), 7},
        {start.Add(TimeSpan(3)), 3},
        {start - TimeSpan(3), -3},
    };
    for (const Case& c : cases) {
        // Comparing the distance in ticks keeps a rounding error of one millisecond visible as
        // 10,000 in the failure message.
        EXPECT_EQ(c.value.Ticks() - start.Ticks(), c.ticksAfterStart);
        EXPECT_EQ(c.value.Kind(), Utc);
    }
}

// AddMonths moves the month first and then lowers the day to the length of the target month,
// keeping the time of day. From 31 January 2024, 13 months lead to February 2025, where 31 becomes
// 28. Going back one month from January has to borrow a year: month index 0 - 1 = -1 must turn
// into December 2023. AddYears clamps in the same way, so 29 February 2024 plus one year is 28
// February 2025.
TEST(DateTime, MonthsClampTheDayAndYearsFollowMonths) {
    struct Case {
        DateTime value;
        DateTime expected;
    };
    const DateTime endOfJanuary(2024, 1, 31, 10, 30, 0);
    const Case cases[] = {
        {endOfJanuary.AddMonths(1), DateTime(2024, 2, 29, 10, 30, 0)},
        {endOfJanuary.AddMonths(13), DateTime(2025, 2, 28, 10, 30, 0)},
        {endOfJanuary.AddMonths(-1), DateTime(2023, 12, 31, 10, 30, 0)},
        {endOfJanuary.AddMonths(-13), DateTime(2022, 12, 31, 10, 30, 0)},
        {endOfJanuary.AddMonths(-12), DateTime(2023, 1, 31, 10, 30, 0)},
        {DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29)},
        {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29)},
        {DateTime(2024, 12, 30).AddDays(2), DateTime(2025, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.value.ToIsoString();
    }
    // Checked apart from the table, whose comparisons say nothing about the kind.
    EXPECT_EQ(DateTime(2024, 1, 31, Local).AddMonths(1).Kind(), Local);
}

// Arithmetic that leaves the range from year 1 to year 9999 throws; it neither wraps nor clamps.
TEST(DateTime, ResultsBeyondTheCalendarThrow) {
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddMilliseconds(1), std::out_of_range);
    // Half a millisecond rounds to a full one before it is applied, so even this small step falls
    // before the first date.
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-0.0005), std::out_of_range);
    // 1e300 days fit no 64-bit integer, and converting such a double, or a NaN, to an integer is
    // undefined behaviour in C++. Both have to be turned away while still floating point.
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue + TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue + TimeSpan::MaxValue, std::out_of_range);
    // Subtracting the most negative span moves forward, so this case leaves the calendar at its
    // far end, although it starts from the minimum.
    EXPECT_THROW(DateTime::MinValue - TimeSpan::MinValue, std::out_of_range);
    // The month steps cross the limits by a single month here, into January 10000 and, on the next
    // line, into December of year 0.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 31).AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddMonths(120'001), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddYears(10'001), std::out_of_range);
    // The largest step that still fits: year 1 + 9998 = 9999.
    EXPECT_EQ(DateTime::MinValue.AddYears(9998), DateTime(9999, 1, 1));
}

// Comparing and subtracting work on the ticks alone, with no conversion between zones. Noon Utc
// therefore equals noon Local, and midnight of 2 May minus noon of 1 May is 12 hours whatever the
// two kinds are.
TEST(DateTime, ComparisonAndSubtractionIgnoreTheKind) {
    const DateTime utc(2024, 5, 1, 12, 0, 0, Utc);
    const DateTime local(2024, 5, 1, 12, 0, 0, Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(DateTime(2024, 5, 1, Utc), local);
    EXPECT_EQ(DateTime(2024, 5, 2) - utc, TimeSpan(12, 0, 0));
    // A difference may be negative, and the widest one still fits in a TimeSpan.
    EXPECT_EQ(DateTime::MinValue - DateTime::MaxValue, TimeSpan(-DateTime::MaxTicks));
    DateTime moving = utc;
    moving += TimeSpan(1, 0, 0);
    moving -= TimeSpan(0, 30, 0);
    // 12:00 plus one hour minus 30 minutes gives 12:30.
    EXPECT_EQ(moving, DateTime(2024, 5, 1, 12, 30, 0));
}

// Moscow is three hours ahead, so 04:30 in UTC reads 07:30 locally. Kinds are checked next to the
// values because equality would not notice a wrong one.
TEST_F(LocalZoneTest, ConversionsUseTheProcessZone) {
    const DateTime utc(2024, 3, 5, 4, 30, 0, Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 3, 5, 7, 30, 0));
    EXPECT_EQ(local.Kind(), Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), Utc);
    // A value that already has the target kind comes back unchanged. Without that rule a second
    // conversion would shift it by another three hours.
    EXPECT_EQ(utc.ToUniversalTime().Kind(), Utc);
    EXPECT_EQ(local.ToLocalTime(), local);

    // Unspecified counts as local going to UTC, and as UTC going to local.
    const DateTime unspecified(2024, 3, 5, 7, 30, 0);
    // The same 07:30 goes down to 04:30 in one direction and up to 10:30 in the other, so the kind
    // assumed depends on the method called.
    EXPECT_EQ(unspecified.ToUniversalTime(), utc);
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 3, 5, 10, 30, 0));

    // Changing the zone halfway shows that conversions follow the current TZ setting and not an
    // offset remembered from the calls above.
    UseZone("UTC");
    EXPECT_EQ(utc.ToLocalTime(), utc);
    UseZone("America/New_York");
    // New York is four hours behind UTC in July and five in January, so the offset has to come
    // from the date being converted, not from today's.
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, Utc).ToLocalTime(), DateTime(2024, 7, 1, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0, Utc).ToLocalTime(), DateTime(2024, 1, 1, 7, 0, 0));
}

// A local time that a clock change skips or repeats is converted with the standard offset, here
// UTC+3. The skipped 02:30 on 28 March gives 23:30 UTC on the day before, the same instant as the
// valid 03:30 at UTC+4. The repeated 02:30 on 31 October also gives 23:30 UTC, its second
// occurrence.
TEST_F(LocalZoneTest, ClockChangesReadAsStandardTime) {
    // Moscow still moved its clocks in 2010: 02:00 became 03:00 on 28 March, and 03:00 went back
    // to 02:00 on 31 October.
    struct Case {
        DateTime local;
        DateTime utc;
    };
    const Case cases[] = {
        {DateTime(2010, 3, 28, 1, 30, 0, Local), DateTime(2010, 3, 27, 22, 30, 0)},
        {DateTime(2010, 3, 28, 2, 30, 0, Local), DateTime(2010, 3, 27, 23, 30, 0)},  // skipped
        {DateTime(2010, 3, 28, 3, 30, 0, Local), DateTime(2010, 3, 27, 23, 30, 0)},
        {DateTime(2010, 10, 31, 1, 30, 0, Local), DateTime(2010, 10, 30, 21, 30, 0)},
        {DateTime(2010, 10, 31, 2, 30, 0, Local), DateTime(2010, 10, 30, 23, 30, 0)},  // twice
        {DateTime(2010, 10, 31, 3, 30, 0, Local), DateTime(2010, 10, 31, 0, 30, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc) << c.local.ToIsoString();
    }
    // Two instants an hour apart give the same local reading: 22:30 + 4 h and 23:30 + 3 h are both
    // 02:30. Converting back yields 23:30 for both, so a round trip from 22:30 UTC through local
    // time ends an hour late.
    EXPECT_EQ(DateTime(2010, 10, 30, 22, 30, 0, Utc).ToLocalTime(), DateTime(2010, 10, 31, 2, 30, 0));
    EXPECT_EQ(DateTime(2010, 10, 30, 23, 30, 0, Utc).ToLocalTime(), DateTime(2010, 10, 31, 2, 30, 0));
}

// Unlike the Add methods, conversions do not throw at the ends. In a zone ahead of UTC the minimum
// would move before year 1 and the maximum past year 9999; each stays at its limit, and the result
// still gets the new kind.
TEST_F(LocalZoneTest, ConversionsClampAtTheEndsOfTheCalendar) {
    // The "not set" date stays the minimum whichever way it is converted.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Kind(), Utc);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Kind(), Local);
}

// The suffix shows the kind: Z for Utc, the offset in force on that date for Local (+03:00 in
// 2024, +04:00 in July 2010), nothing for Unspecified. The fraction is left out when it is zero
// and otherwise has seven digits, so 10 ms is written .0100000.
TEST_F(LocalZoneTest, IsoTextCarriesTheKind) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 5, 7, 8, 9, Utc), "2024-03-05T07:08:09Z"},
        {DateTime(2024, 3, 5, 7, 8, 9, Utc).AddTicks(1'234'567), "2024-03-05T07:08:09.1234567Z"},
        {DateTime(2024, 3, 5, 7, 8, 9, 10, Utc), "2024-03-05T07:08:09.0100000Z"},
        {DateTime(2024, 3, 5, 7, 8, 9, Local), "2024-03-05T07:08:09+03:00"},
        {DateTime(2010, 7, 1, 0, 0, 0, Local), "2010-07-01T00:00:00+04:00"},
        {DateTime(2024, 3, 5, 7, 8, 9), "2024-03-05T07:08:09"},
        {DateTime::MinValue, "0001-01-01T00:00:00"},
        {DateTime(DateTime::MaxTicks, Utc), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToIsoString(), c.text);
    }
    UseZone("America/New_York");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, Local).ToIsoString(), "2024-01-01T00:00:00-05:00");
}

// A missing month or day counts as 1. Text with an offset is turned into the process's local time:
// 07:08:09-01:30 is 08:38:09 in UTC and 11:38:09 in Moscow, and midnight at +14:00 falls back to
// 13:00 on the previous day.
TEST_F(LocalZoneTest, IsoTextReadsBack) {
    struct Case {
        const char* text;
        DateTime value;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {"2024", DateTime(2024, 1, 1), Unspecified},
        {"2024-03", DateTime(2024, 3, 1), Unspecified},
        {"2024-03-05", DateTime(2024, 3, 5), Unspecified},
        {"2024-03-05T07:08:09", DateTime(2024, 3, 5, 7, 8, 9), Unspecified},
        {"2024-03-05T07:08:09Z", DateTime(2024, 3, 5, 7, 8, 9), Utc},
        {"2024-03-05T07:08:09.5Z", DateTime(2024, 3, 5, 7, 8, 9, 500), Utc},
        {"2024-03-05T07:08:09.1234567Z", DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1'234'567), Utc},
        {"2024-03-05T07:08:09+03:00", DateTime(2024, 3, 5, 7, 8, 9), Local},
        {"2024-03-05T07:08:09-01:30", DateTime(2024, 3, 5, 11, 38, 9), Local},
        {"2024-03-05T00:00:00+14:00", DateTime(2024, 3, 4, 13, 0, 0), Local},
        {"0001-01-01T00:00:00", DateTime::MinValue, Unspecified},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> read = DateTime::TryParseIso(c.text);
        // An assertion, not an expectation, because the next lines dereference the optional.
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.value) << c.text;
        EXPECT_EQ(read->Kind(), c.kind) << c.text;
    }
    // One value of each kind goes to text and back; the extra tick shows that the seventh decimal
    // survives. The parsed optional is compared directly, so a failed parse fails the check
    // instead of being dereferenced.
    for (const DateTime value : {DateTime(2024, 3, 5, 7, 8, 9, Utc).AddTicks(1),
                                 DateTime(2024, 3, 5, 7, 8, 9, Local), DateTime(2024, 3, 5, 7, 8, 9)}) {
        EXPECT_EQ(DateTime::TryParseIso(value.ToIsoString()), value);
    }
}

// Bad text gives an empty optional, not an exception. The form is strict: fixed field widths, a
// capital T and Z, seconds whenever there is a time, one to seven decimals, a colon in the offset
// and no surrounding spaces. Offsets end at 14:00, so 14:01 is refused. The last entry uses
// full-width digits, which are several bytes each and do not count as digits.
TEST(DateTime, IsoTextRejectsOtherForms) {
    const char* texts[] = {
        "",
        "24",
        "2024-3-05",
        "2024-03-05T07:08",
        "2024-03-05 07:08:09",
        "2024-03-05T07:08:09.",
        "2024-03-05T07:08:09.12345678Z",
        "2024-03-05T07:08:09z",
        "2024-03-05T07:08:09Z ",
        " 2024-03-05",
        "2024-03-05T07:08:09+0300",
        "2024-03-05T07:08:09+03",
        "2024-03-05T07:08:09+14:01",
        "2024-02-30",
        "2024-13",
        "0000",
        "2024-03-05T24:00:00",
        "0001-01-01T00:00:00+01:00",  // before the calendar in UTC
        "９９９９",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(DateTime::TryParseIso(text).has_value()) << text;
    }
}

// The slash stands for the culture's date separator, which is why the Russian row prints dots, and
// MMM takes the culture's short month name. Doubling a letter pads with zeros, and hh and h use
// the 12-hour clock, turning 17 into 05 and 5. Quoted text and the character after a backslash are
// copied as they are.
TEST(DateTime, CustomFormats) {
    const DateTime value = DateTime(2024, 3, 5, 17, 8, 9, Utc).AddTicks(1'234'567);
    struct Case {
        const char* format;
        DateTimeCulture culture;
        const char* text;
    };
    const Case cases[] = {
        {"dd/MM/yyyy HH:mm", DateTimeCulture::Invariant, "05/03/2024 17:08"},
        {"dd/MM/yyyy HH:mm", DateTimeCulture::Russian, "05.03.2024 17:08"},
        {"MMM d, yyyy", DateTimeCulture::Invariant, "Mar 5, 2024"},
        {"MMM d, yyyy", DateTimeCulture::Russian, "мар 5, 2024"},
        {"d.M.yy H:m:s", DateTimeCulture::Invariant, "5.3.24 17:8:9"},
        {"hh:mm h", DateTimeCulture::Invariant, "05:08 5"},
        {"ss.f ss.fff ss.fffffff", DateTimeCulture::Invariant, "09.1 09.123 09.1234567"},
        {"yyyy'-T'MM\\y", DateTimeCulture::Invariant, "2024-T03y"},
        {"\"at\" HH", DateTimeCulture::Invariant, "at 17"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(value.ToString(c.format, c.culture), c.text) << c.format;
    }
    // On the 12-hour clock hour 0 is written as 12.
    EXPECT_EQ(DateTime(2024, 5, 1, 0, 0, 0).ToString("hh MMM", DateTimeCulture::Russian), "12 май");
    // Year 7 shows the padding: four digits, two digits, then none.
    EXPECT_EQ(DateTime(7, 1, 1).ToString("yyyy yy y"), "0007 07 7");
    EXPECT_EQ(value.ToString(), "03/05/2024 17:08:09");

    // A format that is not supported throws instead of printing its letters. A lone "d" is
    // refused, although d works within a longer format; the last three entries are an unclosed
    // quote, a backslash with nothing after it, and an eighth decimal.
    for (const char* format :
         {"d", "dddd", "MMMM", "HH tt", "zz", "K", "ss.FFF", "'open", "yyyy\\", "ffffffff"}) {
        EXPECT_THROW(value.ToString(format), std::invalid_argument) << format;
    }
}

// The text must match the format character by character: two-letter fields need two digits, spaces
// are not skipped, and separators must agree. Text that matches but names no real date or time,
// such as 30 February or 24:00, also gives an empty optional.
TEST(DateTime, ExactParsing) {
    struct Case {
        const char* text;
        std::optional<DateTime> value;
    };
    const Case cases[] = {
        {"12/05/2024 18:30", DateTime(2024, 5, 12, 18, 30, 0)},
        {"29/02/2024 00:00", DateTime(2024, 2, 29)},
        {"12/5/2024 18:30", std::nullopt},  // the month needs two digits
        {"12/05/24 18:30", std::nullopt},
        {" 12/05/2024 18:30", std::nullopt},
        {"12/05/2024 18:30 ", std::nullopt},
        {"12/05/2024  18:30", std::nullopt},
        {"12-05-2024 18:30", std::nullopt},
        {"30/02/2024 00:00", std::nullopt},
        {"12/05/2024 24:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> read = DateTime::TryParseExact(c.text, "dd/MM/yyyy HH:mm");
        EXPECT_EQ(read, c.value) << c.text;
        if (read) {
            EXPECT_EQ(read->Kind(), Unspecified);
        }
    }
    // Single-letter fields accept one digit, which the two-letter fields above refuse.
    EXPECT_EQ(DateTime::TryParseExact("5.3.2024 7:08:09.250", "d.M.yyyy H:mm:ss.fff"),
              DateTime(2024, 3, 5, 7, 8, 9, 250));
    // A field given twice must repeat its value.
    EXPECT_EQ(DateTime::TryParseExact("05 05 03 2024", "dd dd MM yyyy"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::TryParseExact("05 06 03 2024", "dd dd MM yyyy"), std::nullopt);
    // A bad format is the caller's mistake and throws, while bad text gives an empty optional.
    // Both texts fit their formats here; the first format has no date fields, and the second asks
    // for a month name, which parsing does not support.
    EXPECT_THROW(DateTime::TryParseExact("17:08", "HH:mm"), std::invalid_argument);
    EXPECT_THROW(DateTime::TryParseExact("05 Mar 2024", "dd MMM yyyy"), std::invalid_argument);
}

}  // namespace
