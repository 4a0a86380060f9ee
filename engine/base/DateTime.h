#pragma once
// A point in time as the framework keeps it: 64-bit ticks of 100 ns from 0001-01-01 00:00 and a
// kind telling whether the ticks count UTC, local or unspecified time. The minimum value is the
// game's "not set" date. Comparisons look at the ticks only, never at the kind.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace Engine {

// The framework's numbering of the kinds.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Month names and separators for custom formats; the invariant culture reads as US English.
enum class DateTimeCulture { Invariant, Russian };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00, the Unix epoch.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] and fields outside the calendar throw std::out_of_range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    ::Engine::DayOfWeek DayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Every Add keeps the kind and throws std::out_of_range when the result leaves the calendar.
    // The double forms round the amount to whole milliseconds, half away from zero.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // The day is clamped to the last day of the resulting month (31 January + 1 month = 28/29 February).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan span) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

    // Conversions through the process's time zone. Unspecified counts as local time when going to
    // UTC and as UTC when going to local time. Results beyond the calendar are clamped to its ends.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The invariant general form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A custom format: yyyy, yy, M, MM, MMM, d, dd, H, HH, h, hh, m, mm, s, ss, f to fffffff,
    // '/' and ':' as the culture's separators, quoted text and backslash escapes. Other framework
    // specifiers (ddd, MMMM, tt, z, K, standard one-letter formats, ...) throw std::invalid_argument.
    std::string ToString(std::string_view format, DateTimeCulture culture = DateTimeCulture::Invariant) const;

    // The ISO 8601 round-trip text: "yyyy-MM-ddTHH:mm:ss", then "." and seven digits when there are
    // ticks within the second, then "Z" for UTC, the local offset "+HH:MM"/"-HH:MM" for local time
    // and nothing for unspecified time.
    std::string ToIsoString() const;
    // Reads "yyyy", "yyyy-MM", "yyyy-MM-dd" and "yyyy-MM-ddTHH:mm:ss" with an optional fraction of
    // one to seven digits and an optional "Z" (a UTC result) or "+HH:MM"/"-HH:MM" offset (converted
    // to local time). Anything else, or a date outside the calendar, gives nothing.
    static std::optional<DateTime> TryParseIso(std::string_view text);
    // Reads text that matches a custom format exactly (invariant culture, no blanks around it);
    // the result is unspecified time. The format must name the year, the month and the day and may
    // use yyyy, M, MM, d, dd, H, HH, m, mm, s, ss, f to fffffff and literals; others throw
    // std::invalid_argument.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;

    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, Unchecked{}};

}  // namespace Engine
