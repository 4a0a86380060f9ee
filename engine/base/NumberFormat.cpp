/*
 * Turns numbers into text under a format string and a culture. Integers and finite floating values
 * become a Decimal, a string of digits with a point position, so that rounding and layout work on
 * decimal digits rather than binary values. FormatDecimal then picks the fixed, general or custom
 * layout. Hexadecimal works on the raw bits instead, and integers with an empty format are printed
 * directly.
 */
#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Engine {
namespace {

// A non-negative decimal number: digits without leading zeros (empty for zero), and the
// position of the decimal point counted from the first digit.
struct Decimal {
    // The value is 0.digits times ten to the power of scale: "125" with scale 1 is 1.25, "5" with
    // scale -2 is 0.005, and "12" with scale 4 is 1200.
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Dropping a leading zero moves the point, so scale falls with it; dropping a trailing zero does
// not. "0012" with scale 2 becomes "12" with scale 0, still 0.12. The sign is kept even for zero.
void TrimZeros(Decimal& d) {
    std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, first);
    d.scale -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    TrimZeros(d);
    return d;
}

// The digits of to_chars' scientific form ("1.25e+03").
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    std::size_t e = text.find('e');
    d.digits = std::string(text.substr(0, e));
    d.digits.erase(std::remove(d.digits.begin(), d.digits.end(), '.'), d.digits.end());
    // One digit stands before the point in scientific form, so scale is the exponent plus one:
    // "1.25e+03" gives "125" with scale 4, which is 1250.
    d.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    TrimZeros(d);
    return d;
}

// The exact decimal expansion (to well past any digit a format shows) of a finite double.
Decimal FromDouble(double value) {
    std::array<char, 80> buffer{};  // "d." + 60 digits + "e+308"
    // Rounding later sees the stored binary value, not the literal: 1.005 is held as
    // 1.00499999..., so two decimals give 1.00. The sign is taken apart with signbit, which also
    // catches negative zero.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific, 60);
    return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), std::signbit(value));
}

// The shortest digits that read back to the same value.
template <typename T>
Decimal Shortest(T value) {
    std::array<char, 64> buffer{};
    // The overload for T matters: a float 0.1 gives the single digit 1, where widening it to
    // double first would give 0.10000000149...
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific);
    return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), std::signbit(value));
}

// Rounds to `decimals` digits after the point, midpoints away from zero.
void RoundAt(Decimal& d, int decimals) {
    // keep is how many leading digits survive. For 123.45 ("12345", scale 3) and one decimal it is
    // 4, the next digit is 5, and the result is 123.5. decimals may be negative, which rounds to
    // tens, hundreds and so on.
    int keep = d.scale + decimals;
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // Here the value is below a tenth of the last kept place, so it is zero. A keep of exactly 0
    // must go on, as 0.05 to one decimal still rounds up to 0.1.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // The carry runs left through nines. If it passes the first digit, a new 1 goes in front
        // and the point moves: 9.99 to one decimal becomes "100" with scale 2, or 10.0.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[i];
        }
    }
    TrimZeros(d);
}

// Keeps `count` significant digits, midpoints away from zero.
void RoundSignificant(Decimal& d, int count) {
    // Zero has no significant digit to count from. For 12345 and a count of 2, decimals is -3 and
    // the result is 12000.
    if (!d.digits.empty())
        RoundAt(d, count - d.scale);
}

char DigitAt(const Decimal& d, int position) {
    // position counts from the decimal point: 0 is the first digit before it, -1 the first after.
    int index = d.scale - 1 - position;
    // Places outside the stored digits read as zero, which supplies both the leading padding and
    // the trailing zeros that Decimal leaves out.
    if (index < 0 || index >= static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[index];
}

std::string Group(const std::string& integer, const NumberCulture& culture) {
    if (culture.groupSize <= 0)
        return integer;
    std::string out;
    int count = static_cast<int>(integer.size());
    for (int i = 0; i < count; ++i) {
        // A separator goes in wherever the digits still to come fill whole groups: with size 3,
        // "1234567" is split before the 2 and before the 5. The check on groupSize above also
        // prevents a division by zero.
        if (i > 0 && (count - i) % culture.groupSize == 0)
            out += culture.groupSeparator;
        out += integer[i];
    }
    return out;
}

std::string IntegerDigits(const Decimal& d, int minimum) {
    std::string out;
    // With a minimum of 0, a value below 1 gives an empty string, so a pattern such as "#.0"
    // prints no leading zero.
    for (int p = std::max(d.scale, minimum) - 1; p >= 0; --p)
        out += DigitAt(d, p);
    return out;
}

// Fixed notation with exactly `decimals` digits after the point.
std::string Fixed(Decimal d, int decimals, bool grouped, const NumberCulture& culture) {
    RoundAt(d, decimals);
    std::string integer = IntegerDigits(d, 1);
    std::string out = grouped ? Group(integer, culture) : integer;
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int p = -1; p >= -decimals; --p)
            out += DigitAt(d, p);
    }
    // The sign is decided after rounding, so -0.001 with two decimals prints as 0.00 without a
    // minus.
    bool zero = d.digits.empty();
    return (d.negative && !zero ? "-" : "") + out;
}

// The general form: fixed unless the exponent is below -5 or reaches `width` digits.
std::string General(const Decimal& d, int width, const NumberCulture& culture, char exponentChar = 'E') {
    // Unlike Fixed, this form keeps the sign of a negative zero.
    if (d.digits.empty())
        return d.negative ? "-0" : "0";
    std::string sign = d.negative ? "-" : "";
    int exponent = d.scale - 1;
    int shown = static_cast<int>(d.digits.size());
    // 0.0001 has exponent -4 and stays fixed, while 0.00001 prints as 1E-05. Taking the larger of
    // width and shown keeps a number fixed when its own digits reach the units place, as with the
    // float 16777216 at width 7.
    if (exponent >= -4 && exponent < std::max(width, shown)) {
        std::string out;
        // The three cases for digits "125": scale -1 gives 0.0125, scale 5 gives 12500 and scale 1
        // gives 1.25.
        if (d.scale <= 0) {
            out = "0" + culture.decimalSeparator + std::string(-d.scale, '0') + d.digits;
        } else if (d.scale >= shown) {
            out = d.digits + std::string(d.scale - shown, '0');
        } else {
            out = d.digits.substr(0, d.scale) + culture.decimalSeparator + d.digits.substr(d.scale);
        }
        return sign + out;
    }
    std::string out = d.digits.substr(0, 1);
    if (shown > 1)
        out += culture.decimalSeparator + d.digits.substr(1);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2)
        exp.insert(exp.begin(), '0');
    return sign + out + exponentChar + (exponent < 0 ? "-" : "+") + exp;
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// A standard format is one letter with an optional precision of up to two digits.
struct Standard {
    char letter;
    int precision;  // -1 when absent
};

// An absent precision stays -1 so that "N" and "N0" can differ. Anything that does not fit, such
// as "0.00" or "N100", returns nothing, and FormatDecimal then reads it as a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) {
        return std::nullopt;
    }
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
            precision = precision * 10 + (c - '0');
        }
    }
    return Standard{format[0], precision};
}

// Custom patterns: '0' and '#' digit places, one '.', ',' between integer places for groups,
// '%' to scale by a hundred, quoted and escaped literals, and ';' sections (positive;negative;zero).
std::string Custom(Decimal d, std::string_view format, const NumberCulture& culture) {
    std::vector<std::string_view> sections;
    for (std::size_t start = 0;;) {
        std::size_t end = format.find(';', start);
        sections.push_back(format.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    std::string_view pattern = sections[0];
    bool explicitNegative = false;
    // The negative section spells its own sign, so the automatic minus is turned off. If that
    // section is empty, the first one is used and the minus stays.
    if (d.negative && sections.size() > 1 && !sections[1].empty()) {
        pattern = sections[1];
        explicitNegative = true;
    }

    int integerPlaces = 0, requiredInteger = 0, decimalPlaces = 0, requiredDecimal = 0;
    bool seenPoint = false, grouped = false, percent = false;
    int firstZero = -1;
    // This pass only counts places. It must skip escapes and quotes just as the writing pass below
    // does, or a quoted '0' would count as a digit place.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            i = pattern.find(c, i + 1);
            if (i == std::string_view::npos)
                break;
        } else if (c == '0' || c == '#') {
            if (seenPoint) {
                ++decimalPlaces;
                if (c == '0')
                    requiredDecimal = decimalPlaces;
            } else {
                ++integerPlaces;
                if (c == '0' && firstZero < 0)
                    firstZero = integerPlaces;
            }
        } else if (c == '.') {
            seenPoint = true;
        } else if (c == ',' && !seenPoint && integerPlaces > 0) {
            grouped = true;
        } else if (c == '%') {
            percent = true;
        }
    }
    // Every integer place from the first '0' onward is required, even one written '#': "#0##" has
    // four places and needs three digits.
    if (firstZero > 0)
        requiredInteger = integerPlaces - firstZero + 1;
    if (percent)
        d.scale += 2;
    RoundAt(d, decimalPlaces);
    // The test follows the rounding, so 0.001 under "0.0;-0.0;none" counts as zero and prints
    // "none".
    if (d.digits.empty() && sections.size() > 2 && !sections[2].empty()) {
        pattern = sections[2];
        explicitNegative = true;
    }

    std::string integer = IntegerDigits(d, requiredInteger);
    if (grouped)
        integer = Group(integer, culture);
    std::string fraction;
    for (int p = -1; p >= -decimalPlaces; --p)
        fraction += DigitAt(d, p);
    // Trailing zeros go only down to the last '0' place: 1.5 under "0.0##" starts with fraction
    // "500" and keeps "5".
    while (static_cast<int>(fraction.size()) > requiredDecimal && !fraction.empty() &&
           fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    bool integerWritten = false, pointWritten = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size())
                out += pattern[++i];
        } else if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            out += pattern.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
            if (end == std::string_view::npos)
                break;
            i = end;
        } else if (c == '0' || c == '#' || c == ',') {
            // The whole integer part is written at the first integer place; later places add
            // nothing.
            if (!pointWritten && !integerWritten && c != ',') {
                out += integer;
                integerWritten = true;
            }
        } else if (c == '.') {
            if (!integerWritten) {
                out += integer;
                integerWritten = true;
            }
            // The separator disappears with an empty fraction, so 5 under "0.##" prints as "5".
            if (!fraction.empty())
                out += culture.decimalSeparator + fraction;
            pointWritten = true;
        } else {
            out += c;
        }
    }
    bool zero = d.digits.empty();
    // The minus goes before any literal prefix: -5 under "$0" gives "-$5".
    if (d.negative && !zero && !explicitNegative)
        out = "-" + out;
    return out;
}

std::string FormatDecimal(const Decimal& d, std::string_view format, const NumberCulture& culture,
                          bool integral, int generalWidth) {
    if (auto standard = ParseStandard(format)) {
        int p = standard->precision;
        switch (std::toupper(static_cast<unsigned char>(standard->letter))) {
            case 'N':
                return Fixed(d, p < 0 ? 2 : p, true, culture);
            case 'F':
                return Fixed(d, p < 0 ? 2 : p, false, culture);
            case 'D':
                if (integral) {
                    // Precision is a minimum digit count, so -42 under "D5" gives "-00042", and
                    // zero still prints one digit.
                    std::string digits = IntegerDigits(d, std::max(p, 1));
                    return (d.negative && !d.digits.empty() ? "-" : "") + digits;
                }
                break;
            case 'G':
                if (p > 0) {
                    // Rounding comes first, as it can change the exponent that General tests:
                    // 1234.5 under "G3" becomes 1230 and prints as 1.23E+03.
                    Decimal rounded = d;
                    RoundSignificant(rounded, p);
                    return General(rounded, p, culture, standard->letter == 'g' ? 'e' : 'E');
                }
                return General(d, generalWidth, culture);
            default:
                break;
        }
    }
    return Custom(d, format, culture);
}

// Callers check IsHex first, so format[0] exists. The loop runs at least once to give zero a
// digit; 255 under "x4" gives "00ff".
std::string Hex(std::uint64_t bits, std::string_view format) {
    const char* alphabet = format[0] == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), alphabet[bits & 15u]);
        bits >>= 4;
    } while (bits != 0);
    auto standard = ParseStandard(format);
    if (standard && standard->precision > static_cast<int>(out.size())) {
        out.insert(0, standard->precision - out.size(), '0');
    }
    return out;
}

bool IsHex(std::string_view format) {
    auto standard = ParseStandard(format);
    return standard && (standard->letter == 'x' || standard->letter == 'X');
}

// Floats and doubles differ only in their shortest digits and the width of the general form.
template <typename T>
std::string FormatFloating(T value, std::string_view format, const NumberCulture& culture, int generalWidth) {
    // Infinities and NaN have no exponent in scientific form, so they must leave before a Decimal
    // is built.
    if (auto special = NonFinite(value))
        return *special;
    auto standard = ParseStandard(format);
    bool general =
        standard && (standard->letter == 'G' || standard->letter == 'g') && standard->precision <= 0;
    // These formats use the shortest digits, the others the exact expansion: a float 0.1 prints
    // 0.1 under "G" but 0.100000001 under "G9".
    if (format.empty() || format == "R" || format == "r" || general)
        return General(Shortest(value), generalWidth, culture);
    return FormatDecimal(FromDouble(value), format, culture, false, generalWidth);
}

}  // namespace

const NumberCulture& NumberCulture::Invariant() {
    static const NumberCulture invariant;
    return invariant;
}

std::string NumberFormat::ToText(std::int64_t value) {
    return std::to_string(value);
}

std::string NumberFormat::ToText(std::uint64_t value) {
    return std::to_string(value);
}

std::string NumberFormat::ToText(double value) {
    // Floating text goes through Format, whereas the integer Format calls ToText; making both
    // point the same way round would recurse without end.
    return Format(value, {});
}

std::string NumberFormat::ToText(float value) {
    return Format(value, {});
}

std::string NumberFormat::Format(std::int64_t value, std::string_view format, const NumberCulture& culture) {
    if (format.empty())
        return ToText(value);
    if (IsHex(format))
        return Hex(static_cast<std::uint64_t>(value), format);
    // Negating in unsigned arithmetic gives the lowest int64 its magnitude, 9223372036854775808,
    // without signed overflow.
    std::uint64_t magnitude =
        value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // An int64 has at most 19 digits and a uint64 at most 20, so these widths keep plain "G" out
    // of exponent form.
    return FormatDecimal(FromInteger(magnitude, value < 0), format, culture, true, 19);
}

std::string NumberFormat::Format(std::uint64_t value, std::string_view format, const NumberCulture& culture) {
    if (format.empty())
        return ToText(value);
    if (IsHex(format))
        return Hex(value, format);
    return FormatDecimal(FromInteger(value, false), format, culture, true, 20);
}

std::string NumberFormat::Format(double value, std::string_view format, const NumberCulture& culture) {
    // With width 15, 1e14 prints in full and 1e15 as 1E+15; the float width of 7 does the same at
    // 1e7.
    return FormatFloating(value, format, culture, 15);
}

std::string NumberFormat::Format(float value, std::string_view format, const NumberCulture& culture) {
    return FormatFloating(value, format, culture, 7);
}

}  // namespace Engine
