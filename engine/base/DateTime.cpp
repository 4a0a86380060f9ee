#include "engine/base/DateTime.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/DateTimeFormat.h"
#include "engine/base/LocalZone.h"

namespace Engine {

namespace {

constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;
constexpr int kDaysPerYear = 365;
// Largest whole number of milliseconds that an Add may move by (the calendar's length).
constexpr double kMaxAddMilliseconds = 315'537'897'600'000.0;

constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

struct DateFields {
    int year;
    int month;
    int day;
    int dayOfYear;
};

DateFields SplitDate(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * kDaysPerYear;
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leap ? kDaysToMonth366 : kDaysToMonth365;
    int month = (n >> 5) + 1;
    while (n >= days[month]) {
        ++month;
    }
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days[month - 1] + 1, n + 1};
}

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("DateTime: year, month and day describe an un-representable date");
    }
    const auto& days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw std::out_of_range("DateTime: year, month and day describe an un-representable date");
    }
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("DateTime: hour, minute, second and millisecond must lie within the day");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("DateTime: ticks must lie between the minimum and the maximum date");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw std::out_of_range("DateTime: the year must lie between 1 and 9999");
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range("DateTime: the month must lie between 1 and 12");
    }
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    return SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}

DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<::Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        throw std::out_of_range(
            "DateTime: the added or subtracted value results in an un-representable date");
    }
    return DateTime(ticks_ + ticks, kind_, Unchecked{});
}

DateTime DateTime::Subtract(TimeSpan span) const {
    const std::int64_t ticks = span.Ticks();
    if (ticks > ticks_ || ticks < ticks_ - MaxTicks) {
        throw std::out_of_range(
            "DateTime: the added or subtracted value results in an un-representable date");
    }
    return DateTime(ticks_ - ticks, kind_, Unchecked{});
}

namespace {

// Rounds value × scale to whole milliseconds, half away from zero, as the framework's Add does.
std::int64_t ScaledMilliseconds(double value, double scale) {
    const double milliseconds = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (!(milliseconds > -kMaxAddMilliseconds && milliseconds < kMaxAddMilliseconds)) {
        throw std::out_of_range("DateTime: the value to add is out of range");
    }
    return static_cast<std::int64_t>(milliseconds);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(ScaledMilliseconds(milliseconds, 1) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ScaledMilliseconds(seconds, 1000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(ScaledMilliseconds(minutes, 60'000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddHours(double hours) const {
    return AddTicks(ScaledMilliseconds(hours, 3'600'000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(ScaledMilliseconds(days, 86'400'000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) {
        throw std::out_of_range("DateTime: months must lie between -120000 and 120000");
    }
    const DateFields parts = SplitDate(ticks_);
    int year = parts.year;
    int month = 0;
    const int index = parts.month - 1 + months;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999) {
        throw std::out_of_range(
            "DateTime: the added or subtracted value results in an un-representable date");
    }
    const int day = std::min(parts.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) {
        throw std::out_of_range("DateTime: years must lie between -10000 and 10000");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(Clamp(ticks_ - LocalZone::OffsetAtLocal(ticks_)), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(Clamp(ticks_ + LocalZone::OffsetAtUtc(ticks_)), DateTimeKind::Local, Unchecked{});
}

std::string DateTime::ToString() const {
    return DateTimeFormat::Format(*this, "MM/dd/yyyy HH:mm:ss", DateTimeCulture::Invariant);
}

std::string DateTime::ToString(std::string_view format, DateTimeCulture culture) const {
    return DateTimeFormat::Format(*this, format, culture);
}

std::string DateTime::ToIsoString() const {
    return DateTimeFormat::FormatIso(*this);
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    return DateTimeFormat::ParseIso(text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    return DateTimeFormat::ParseExact(text, format);
}

}  // namespace Engine
