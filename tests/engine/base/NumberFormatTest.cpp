/*
 * Checks how numbers become text and how they are rounded and converted. NumberFormat turns one
 * value into text, either in its shortest form or by a format string with a culture for
 * separators; Format places several such values into a template. The Numbers tests cover rounding
 * and integer arithmetic. Two rounding rules meet here: formatted text sends halves away from
 * zero, whereas Numbers sends them to the even neighbour.
 */
#include "engine/base/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::NumberFormat;

// Groups of three split by a space, with a point for decimals; it shows that separators come from
// the culture passed in.
const Engine::NumberCulture& SpaceGroups() {
    static const Engine::NumberCulture culture{" ", ".", 3};
    return culture;
}

// Prints the fewest digits that still read back as the same value. Large and small values switch
// to an exponent of at least two digits: 0.0001 stays plain, 0.00001 becomes 1E-05. The sign of
// negative zero is kept.
TEST(NumberFormat, ShortestRoundTripText) {
    struct Case {
        double value;
        const char* text;
    };
    const Case doubles[] = {
        {1.15, "1.15"},
        {10.0, "10"},
        {0.0, "0"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : doubles)
        EXPECT_EQ(NumberFormat::ToText(c.value), c.text) << c.text;

    // Floats need their own path. Widened to double, 1.15f is about 1.14999998 and would print
    // with those extra digits.
    EXPECT_EQ(NumberFormat::ToText(1.15f), "1.15");
    EXPECT_EQ(NumberFormat::ToText(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::ToText(1.0f / 3.0f), "0.33333334");
    // This value is larger than 1e7f yet stays plain, so size alone does not decide when an
    // exponent is used.
    EXPECT_EQ(NumberFormat::ToText(16777216.0f), "16777216");
    EXPECT_EQ(NumberFormat::ToText(1e7f), "1E+07");
    EXPECT_EQ(NumberFormat::ToText(true), "True");
    EXPECT_EQ(NumberFormat::ToText(false), "False");
}

// Padding counts digits and not the sign, so -7 with D3 is -007. Hexadecimal shows the 64-bit
// two's complement, which makes -1 sixteen Fs. A # prints nothing for zero. Sections split by
// semicolons serve positive, negative and zero values, and a negative section replaces the minus
// sign: -3 with "0;(0)" is (3).
TEST(NumberFormat, IntegerFormats) {
    struct Case {
        std::int64_t value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234, "#,0", "-1,234"},
        {0, "#,0", "0"},
        {999, "#,0", "999"},
        {5, "00", "05"},
        {123, "00", "123"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {1234, "N2", "1,234.00"},
        {42, "0.0", "42.0"},
        {5, "#", "5"},
        {0, "#", ""},
        {12, "'#'0", "#12"},
        {-3, "0;(0)", "(3)"},
        {0, "0;-0;zero", "zero"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    }
    EXPECT_EQ(NumberFormat::Format(std::int64_t{1234567}, "#,0", SpaceGroups()), "1 234 567");
    EXPECT_EQ(NumberFormat::Format(std::int64_t{-1000}, "N0", SpaceGroups()), "-1 000");
    // The magnitude of this value does not fit in a signed 64-bit integer, so simply negating it
    // before printing would overflow.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::int64_t>::min(), "N0"),
              "-9,223,372,036,854,775,808");
}

// The stored binary value decides, not the decimal in the source: 0.125 is exact and goes up to
// 0.13. Rounding can carry into a new digit, as 9.999 becomes 10.00, and a negative value that
// rounds to zero loses its minus. A percent sign multiplies by 100 first, so 0.256 is 25.6 and
// then 26%. 1e21 is beyond 64-bit integers and must still print in full.
TEST(NumberFormat, FractionsRoundMidpointsAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {0.125, "F2", "0.13"},  // exactly halfway: away from zero
        {2.675, "F2", "2.67"},  // stored just below halfway
        {1234.5, "N0", "1,235"},  {1234.5, "N1", "1,234.5"},
        {2.5, "0", "3"},          {-2.5, "0", "-3"},
        {0.5, "0", "1"},          {3.14159, "0.##", "3.14"},
        {3.1, "0.00", "3.10"},    {0.0, "0.##", "0"},
        {12.0, "#.##", "12"},     {0.5, "#.##", ".5"},
        {0.256, "0%", "26%"},     {1234.5678, "0", "1235"},
        {9.999, "F2", "10.00"},   {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {-0.001, "F2", "0.00"},   {1.5, "G", "1.5"},
        {123.456, "G4", "123.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    }
    EXPECT_EQ(NumberFormat::Format(1.15f, "F1"), "1.1");  // the float is 1.14999997...
    EXPECT_EQ(NumberFormat::Format(1234.5, "N1", SpaceGroups()), "1 234.5");
}

// A number after the comma is a minimum width, right-aligned when positive and left-aligned when
// negative. The part after the colon goes to the number formatter, so 12.6 with "0" becomes 13.
// Doubled braces print one brace.
TEST(Format, CompositeItems) {
    EXPECT_EQ(Engine::Format("{0} {1}", 1, "a"), "1 a");
    EXPECT_EQ(Engine::Format("{1}{0}{1}", 'x' == 'x', 2.5), "2.5True2.5");
    EXPECT_EQ(Engine::Format("{{0}} {0}", 7), "{0} 7");
    EXPECT_EQ(Engine::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Engine::Format("[{0,-4}]", 42), "[42  ]");
    EXPECT_EQ(Engine::Format("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(Engine::Format("Precision is {0:0}ns in {1:N0} loops", 12.6, 1000),
              "Precision is 13ns in 1,000 loops");
    EXPECT_EQ(Engine::Format("{0}", std::string("текст")), "текст");
    EXPECT_EQ(Engine::Format("{0}", 1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(Engine::FormatWith(SpaceGroups(), "{0:#,0}", {1234567}), "1 234 567");
}

// A missing argument, a non-numeric index and an unclosed brace each log one error and leave the
// text as it was, so a bad template does not throw.
TEST(Format, MalformedItemsAreLoggedAndKept) {
    TestSupport::LogCapture capture;
    EXPECT_EQ(Engine::Format("a {1} b", 5), "a {1} b");
    EXPECT_EQ(Engine::Format("a {x} b", 5), "a {x} b");
    EXPECT_EQ(Engine::Format("open {0", 5), "open {0");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3);
}

struct Printable {
    std::string ToString() const { return "printable"; }
};

TEST(Format, AnythingWithToStringPrints) {
    EXPECT_EQ(Engine::Format("<{0}>", Printable{}), "<printable>");
}

TEST(Numbers, RoundingIsHalfToEven) {
    using Engine::Numbers;
    const double halves[][2] = {{0.5, 0},     {1.5, 2},   {2.5, 2},   {3.5, 4},
                                {-0.5, -0.0}, {-2.5, -2}, {2.4999, 2}};
    // Negative zero equals zero in this comparison, so the sign of the result for -0.5 is not
    // checked.
    for (const auto& c : halves)
        EXPECT_EQ(Numbers::RoundHalfEven(c[0]), c[1]) << c[0];
    EXPECT_EQ(Numbers::RoundToInt(0.5f), 0);
    EXPECT_EQ(Numbers::RoundToInt(1.5f), 2);
    EXPECT_EQ(Numbers::RoundToInt(-1.5f), -2);
    EXPECT_EQ(Numbers::RoundToInt(2.6f), 3);
    EXPECT_DOUBLE_EQ(Numbers::RoundHalfEven(2.345, 2), 2.35);  // scaled first: 234.50000000000003
    // 0.125 scales to exactly 12.5, a true half, and goes to the even 12.
    EXPECT_DOUBLE_EQ(Numbers::RoundHalfEven(0.125, 2), 0.12);
    // Floor goes down, not towards zero; plain truncation would give 0.
    EXPECT_EQ(Numbers::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Numbers::CeilToInt(0.1f), 1);
}

// NaN and values outside the 32-bit range become the minimum. The fraction is dropped before the
// range is judged, so 2147483647.9 is still the maximum. The Wrap functions work modulo 2^32:
// twice the maximum is 2^32 - 2, which reads as -2.
TEST(Numbers, ConversionsAndWrapAroundNeverOverflow) {
    using Engine::Numbers;
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(Numbers::TruncateToInt(std::nan("")), min);
    EXPECT_EQ(Numbers::TruncateToInt(3e9), min);
    EXPECT_EQ(Numbers::TruncateToInt(-3e9), min);
    EXPECT_EQ(Numbers::TruncateToInt(-2147483648.9), min);
    EXPECT_EQ(Numbers::TruncateToInt(2147483647.9), max);
    EXPECT_EQ(Numbers::TruncateToInt(-7.9), -7);
    EXPECT_EQ(Numbers::WrapAdd(max, 1), min);
    EXPECT_EQ(Numbers::WrapSub(min, 1), max);
    EXPECT_EQ(Numbers::WrapMul(max, 2), -2);
    // The expected value is computed in unsigned arithmetic, where overflow is defined to wrap.
    EXPECT_EQ(Numbers::WrapMul(0x5bd1e995, 0x12345678), static_cast<std::int32_t>(0x5bd1e995u * 0x12345678u));
    EXPECT_EQ(Numbers::WrapNeg(min), min);
}

}  // namespace
