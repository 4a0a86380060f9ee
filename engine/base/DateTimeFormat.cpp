/*
 * Turns dates into text and back, in custom formats and in the ISO round-trip form. Both custom
 * directions walk the format with the same tokenizer, which hands one token at a time to a
 * callback that either appends to the output or consumes the text. The parsers move a cursor
 * forward through shared digit and character readers, and a text is accepted only when the cursor
 * ends exactly at its end. A format found to be unsupported throws, while text that does not match
 * or names an impossible date gives nothing.
 */
#include "engine/base/DateTimeFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "engine/base/LocalZone.h"

namespace Engine {

namespace {

struct CultureText {
    std::array<std::string_view, 12> abbreviatedMonths;
    std::string_view dateSeparator;
    std::string_view timeSeparator;
};

// The tables are built once, on first use, and last for the rest of the program, so the returned
// reference stays valid. A culture other than Russian reads as invariant.
const CultureText& TextOf(DateTimeCulture culture) {
    static const CultureText invariant{
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}, "/", ":"};
    static const CultureText russian{
        {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"}, ".", ":"};
    return culture == DateTimeCulture::Russian ? russian : invariant;
}

// One element of a custom format: a field such as "yyyy" (letter and count), a separator ('/' or ':'
// with count 1) or literal text (letter 0).
struct Token {
    char letter = 0;
    int count = 0;
    std::string literal;
};

[[noreturn]] void Unsupported(std::string_view format) {
    throw std::invalid_argument("DateTime: unsupported format \"" + std::string(format) + "\"");
}

// A run of one field letter becomes one token, so "ddMM" gives d with count 2, then M with count
// 2. Tokens are delivered as they are found, so when a later part of the format is unsupported the
// callback has already handled the earlier ones. An empty format delivers nothing.
template <typename OnToken>
void ForEachToken(std::string_view format, OnToken onToken) {
    if (format.size() == 1) {
        Unsupported(format);  // one letter names a standard format
    }
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        switch (ch) {
            case 'y':
            case 'M':
            case 'd':
            case 'H':
            case 'h':
            case 'm':
            case 's':
            case 'f': {
                std::size_t end = i;
                while (end < format.size() && format[end] == ch) {
                    ++end;
                }
                onToken(Token{ch, static_cast<int>(end - i), {}});
                i = end;
                break;
            }
            case '/':
            case ':':
                onToken(Token{ch, 1, {}});
                ++i;
                break;
            case '\'':
            case '"': {
                std::string literal;
                ++i;
                while (i < format.size() && format[i] != ch) {
                    // Inside quotes a backslash makes the next character literal, which is how the
                    // quote character itself can be included. The other kind of quote needs no
                    // escape there, because only the opening one ends the text.
                    if (format[i] == '\\' && i + 1 < format.size()) {
                        ++i;
                    }
                    literal += format[i++];
                }
                if (i == format.size()) {
                    Unsupported(format);  // unterminated quote
                }
                ++i;
                onToken(Token{0, 0, std::move(literal)});
                break;
            }
            case '\\':
                if (i + 1 == format.size()) {
                    Unsupported(format);
                }
                onToken(Token{0, 0, std::string(1, format[i + 1])});
                i += 2;
                break;
            case 'F':
            case 'g':
            case 't':
            case 'z':
            case 'K':
            case '%':
                // This call never returns, so these cases do not run on into the default.
                Unsupported(format);
            default:
                // Everything else stands for itself, such as the '-' in "yyyy-MM". Multi-byte
                // characters pass through one byte per token and come out whole because the order
                // is kept.
                onToken(Token{0, 0, std::string(1, ch)});
                ++i;
                break;
        }
    }
}

// The width is a minimum: 5 with width 2 gives "05", while 12 with width 1 still gives "12".
void AppendNumber(std::string& out, long long value, int minimumDigits) {
    char buffer[24];
    const int length = std::snprintf(buffer, sizeof buffer, "%0*lld", minimumDigits, value);
    out.append(buffer, length);
}

}  // namespace

std::string DateTimeFormat::Format(DateTime value, std::string_view format, DateTimeCulture culture) {
    const CultureText& text = TextOf(culture);
    std::string out;
    ForEachToken(format, [&](const Token& token) {
        // Numeric fields other than the year and the fraction never pad beyond two digits.
        const int digits = std::min(token.count, 2);
        switch (token.letter) {
            case 0:
                out += token.literal;
                break;
            case 'y':
                // One or two letters keep only the last two digits of the year: 2005 gives "5" for
                // "y" and "05" for "yy". Longer runs print the full year, padded to the run's
                // length.
                if (token.count <= 2) {
                    AppendNumber(out, value.Year() % 100, token.count);
                } else {
                    AppendNumber(out, value.Year(), token.count);
                }
                break;
            case 'M':
                if (token.count <= 2) {
                    AppendNumber(out, value.Month(), token.count);
                } else if (token.count == 3) {
                    out += text.abbreviatedMonths[value.Month() - 1];
                } else {
                    Unsupported(format);
                }
                break;
            case 'd':
                if (token.count > 2) {
                    Unsupported(format);
                }
                AppendNumber(out, value.Day(), token.count);
                break;
            case 'H':
                AppendNumber(out, value.Hour(), digits);
                break;
            case 'h':
                // The 12-hour clock has no zero: hours 0 and 12 both print as 12, and 13 prints as
                // 1.
                AppendNumber(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, digits);
                break;
            case 'm':
                AppendNumber(out, value.Minute(), digits);
                break;
            case 's':
                AppendNumber(out, value.Second(), digits);
                break;
            case 'f': {
                if (token.count > 7) {
                    Unsupported(format);
                }
                // The ticks within the second form a seven-digit fraction, and each digit not
                // asked for is cut off, not rounded. With "fff", 1234567 is divided by ten four
                // times and prints as 123.
                long long fraction = value.Ticks() % TimeSpan::TicksPerSecond;
                for (int i = token.count; i < 7; ++i) {
                    fraction /= 10;
                }
                AppendNumber(out, fraction, token.count);
                break;
            }
            case '/':
                out += text.dateSeparator;
                break;
            case ':':
                out += text.timeSeparator;
                break;
        }
    });
    return out;
}

namespace {

// Reads between minimum and maximum ASCII digits at position; false when fewer are there.
bool ReadDigits(std::string_view text, std::size_t& position, int minimum, int maximum, int& value) {
    value = 0;
    int count = 0;
    // Reading is greedy but stops at the maximum, leaving further digits for the next read.
    // Callers ask for at most seven digits, so the value fits an int.
    while (count < maximum && position < text.size() && text[position] >= '0' && text[position] <= '9') {
        value = value * 10 + (text[position] - '0');
        ++position;
        ++count;
    }
    return count >= minimum;
}

// The position moves only on a match, so an optional character can be tried without losing the
// place.
bool ReadChar(std::string_view text, std::size_t& position, char expected) {
    if (position < text.size() && text[position] == expected) {
        ++position;
        return true;
    }
    return false;
}

// The parsers check only the shape of the text. Impossible dates such as month 13 or 30 February
// are caught here, where the constructor's exception becomes an empty result.
std::optional<DateTime> MakeDate(int year, int month, int day, int hour, int minute, int second,
                                 std::int64_t fractionTicks, DateTimeKind kind) {
    try {
        return DateTime(year, month, day, hour, minute, second, kind).AddTicks(fractionTicks);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<DateTime> DateTimeFormat::ParseExact(std::string_view text, std::string_view format) {
    // Fields not yet seen are -1; a field given twice must repeat its value.
    std::array<int, 7> fields{-1, -1, -1, -1, -1, -1, -1};
    // The year, month and day come first because these numbers also index the three flags in
    // namesDate.
    enum { kYear, kMonth, kDay, kHour, kMinute, kSecond, kFraction };
    std::int64_t fractionTicks = 0;
    std::size_t position = 0;
    bool matched = true;
    bool namesDate[3] = {false, false, false};

    auto store = [&](int field, int value) {
        if (fields[field] != -1 && fields[field] != value) {
            matched = false;
        }
        fields[field] = value;
    };
    auto readField = [&](int field, int count) {
        int value = 0;
        // A single letter accepts one or two digits and takes two when it can: "yyyyMd" reads
        // "2020111" as month 11, day 1. A doubled letter insists on two digits.
        if (!ReadDigits(text, position, count == 1 ? 1 : 2, 2, value)) {
            matched = false;
            return;
        }
        store(field, value);
    };

    ForEachToken(format, [&](const Token& token) {
        // The flags are set before the mismatch test so that the whole format is still surveyed
        // after the text has failed. Otherwise a good format would be reported as lacking a date
        // just because the text went wrong early.
        namesDate[kYear] = namesDate[kYear] || token.letter == 'y';
        namesDate[kMonth] = namesDate[kMonth] || token.letter == 'M';
        namesDate[kDay] = namesDate[kDay] || token.letter == 'd';
        if (!matched) {
            return;
        }
        switch (token.letter) {
            case 0:
                for (char ch : token.literal) {
                    matched = matched && ReadChar(text, position, ch);
                }
                break;
            case '/':
            case ':':
                // Separators are matched as the plain '/' and ':' of the format, since parsing
                // uses the invariant culture.
                matched = ReadChar(text, position, token.letter);
                break;
            case 'y': {
                if (token.count != 4) {
                    Unsupported(format);
                }
                int year = 0;
                matched = ReadDigits(text, position, 4, 4, year);
                store(kYear, year);
                break;
            }
            case 'M':
            case 'd':
            case 'H':
            case 'm':
            case 's':
                if (token.count > 2) {
                    Unsupported(format);
                }
                readField(token.letter == 'M'   ? kMonth
                          : token.letter == 'd' ? kDay
                          : token.letter == 'H' ? kHour
                          : token.letter == 'm' ? kMinute
                                                : kSecond,
                          token.count);
                break;
            case 'f': {
                if (token.count > 7) {
                    Unsupported(format);
                }
                int fraction = 0;
                matched = ReadDigits(text, position, token.count, token.count, fraction);
                store(kFraction, fraction);
                // The digits are scaled up to ticks: "ff" reading "25" is multiplied by ten five
                // times, giving 2500000 ticks, a quarter of a second.
                fractionTicks = fraction;
                for (int i = token.count; i < 7; ++i) {
                    fractionTicks *= 10;
                }
                break;
            }
            default:
                Unsupported(format);  // 'h' needs an AM/PM designator, which is not read
        }
    });
    // The format is judged before the text, so a format without a full date throws whatever the
    // text holds. An empty format ends here too.
    if (!namesDate[kYear] || !namesDate[kMonth] || !namesDate[kDay]) {
        Unsupported(format);
    }
    if (!matched || position != text.size()) {
        return std::nullopt;
    }
    // Time fields the format does not name count as zero, so a date alone gives midnight. Year,
    // month and day need no default: each was named, and a match means each was stored.
    auto orZero = [&](int field) { return fields[field] == -1 ? 0 : fields[field]; };
    return MakeDate(fields[kYear], fields[kMonth], fields[kDay], orZero(kHour), orZero(kMinute),
                    orZero(kSecond), fractionTicks, DateTimeKind::Unspecified);
}

std::string DateTimeFormat::FormatIso(DateTime value) {
    // The longest result is 33 characters: 19 for date and time, 8 for the fraction and 6 for the
    // offset.
    char buffer[40];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(),
                               value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second());
    const long long fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        length += std::snprintf(buffer + length, sizeof buffer - length, ".%07lld", fraction);
    }
    if (value.Kind() == DateTimeKind::Utc) {
        // This overwrites the terminating zero, which is harmless because the result is built from
        // the length.
        buffer[length++] = 'Z';
    } else if (value.Kind() == DateTimeKind::Local) {
        const long long minutes = LocalZone::OffsetAtLocal(value.Ticks()) / TimeSpan::TicksPerMinute;
        // The sign is printed separately, so the division works on a positive number: -210 minutes
        // gives "-03:30".
        const long long magnitude = minutes < 0 ? -minutes : minutes;
        length += std::snprintf(buffer + length, sizeof buffer - length, "%c%02lld:%02lld",
                                minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return std::string(buffer, length);
}

// The text may end after the year, the month, the day or the seconds, and each stop has its own
// return with the missing parts set to their lowest value. Ending anywhere else, such as after the
// minutes, gives nothing.
std::optional<DateTime> DateTimeFormat::ParseIso(std::string_view text) {
    std::size_t position = 0;
    int year = 0;
    int month = 1;
    int day = 1;
    if (!ReadDigits(text, position, 4, 4, year)) {
        return std::nullopt;
    }
    if (position == text.size()) {
        return MakeDate(year, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified);
    }
    if (!ReadChar(text, position, '-') || !ReadDigits(text, position, 2, 2, month)) {
        return std::nullopt;
    }
    if (position == text.size()) {
        return MakeDate(year, month, 1, 0, 0, 0, 0, DateTimeKind::Unspecified);
    }
    if (!ReadChar(text, position, '-') || !ReadDigits(text, position, 2, 2, day)) {
        return std::nullopt;
    }
    if (position == text.size()) {
        return MakeDate(year, month, day, 0, 0, 0, 0, DateTimeKind::Unspecified);
    }

    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadChar(text, position, 'T') || !ReadDigits(text, position, 2, 2, hour) ||
        !ReadChar(text, position, ':') || !ReadDigits(text, position, 2, 2, minute) ||
        !ReadChar(text, position, ':') || !ReadDigits(text, position, 2, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fractionTicks = 0;
    if (ReadChar(text, position, '.')) {
        const std::size_t start = position;
        int fraction = 0;
        // A point must be followed by a digit. An eighth digit stays unread and is then rejected
        // below, being neither 'Z' nor a sign.
        if (!ReadDigits(text, position, 1, 7, fraction)) {
            return std::nullopt;
        }
        fractionTicks = fraction;
        for (std::size_t digits = position - start; digits < 7; ++digits) {
            fractionTicks *= 10;
        }
    }
    if (position == text.size()) {
        return MakeDate(year, month, day, hour, minute, second, fractionTicks, DateTimeKind::Unspecified);
    }
    // The position is still inside the text here, because the end was handled just above.
    if (text[position] == 'Z') {
        if (position + 1 != text.size()) {
            return std::nullopt;
        }
        return MakeDate(year, month, day, hour, minute, second, fractionTicks, DateTimeKind::Utc);
    }

    const char sign = text[position];
    int offsetHours = 0;
    int offsetMinutes = 0;
    if ((sign != '+' && sign != '-') || !ReadChar(text, position, sign) ||
        !ReadDigits(text, position, 2, 2, offsetHours) || !ReadChar(text, position, ':') ||
        !ReadDigits(text, position, 2, 2, offsetMinutes) || position != text.size()) {
        return std::nullopt;
    }
    // The framework accepts offsets up to 14 hours.
    const int offset = offsetHours * 60 + offsetMinutes;
    // Both tests are needed: "+01:75" is only 135 minutes in total but has impossible minutes,
    // while "+14:01" has valid minutes but makes 841, over the limit of 840.
    if (offsetMinutes > 59 || offset > 14 * 60) {
        return std::nullopt;
    }
    const std::optional<DateTime> wall =
        MakeDate(year, month, day, hour, minute, second, fractionTicks, DateTimeKind::Unspecified);
    if (!wall) {
        return std::nullopt;
    }
    // The offset says how far the written time is ahead of UTC, so it is subtracted: 02:00 at
    // +03:00 is 23:00 UTC on the day before.
    const std::int64_t offsetTicks = (sign == '-' ? -offset : offset) * TimeSpan::TicksPerMinute;
    const std::int64_t utc = wall->Ticks() - offsetTicks;
    // The shift can push a valid date past either end of the calendar, for example the first hour
    // of year 1 with a positive offset. Checking first gives an empty result where the constructor
    // would throw.
    if (utc < 0 || utc > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace Engine
