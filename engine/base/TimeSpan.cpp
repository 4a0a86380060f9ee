#include "engine/base/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// The framework multiplies by these reciprocals rather than dividing, which can differ in the
// last bit.
constexpr double kMillisecondsPerTick = 1.0 / TimeSpan::TicksPerMillisecond;
constexpr double kSecondsPerTick = 1.0 / TimeSpan::TicksPerSecond;
constexpr double kMinutesPerTick = 1.0 / TimeSpan::TicksPerMinute;
constexpr double kHoursPerTick = 1.0 / TimeSpan::TicksPerHour;
constexpr double kDaysPerTick = 1.0 / TimeSpan::TicksPerDay;

TimeSpan FromUnits(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) {
        throw std::invalid_argument("TimeSpan: a span cannot be made from NaN");
    }
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (milliseconds > static_cast<double>(kMaxMilliseconds) ||
        milliseconds < static_cast<double>(kMinMilliseconds)) {
        throw std::overflow_error("TimeSpan: the duration is too long");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) {
        throw std::out_of_range("TimeSpan: the duration is too long");
    }
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t total =
        (std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) *
            1000 +
        milliseconds;
    if (total > kMaxMilliseconds || total < kMinMilliseconds) {
        throw std::out_of_range("TimeSpan: the duration is too long");
    }
    ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, 86'400'000);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, 3'600'000);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, 60'000);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, 1000);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, 1);
}

double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) * kDaysPerTick;
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) * kHoursPerTick;
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * kMinutesPerTick;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * kSecondsPerTick;
}

double TimeSpan::TotalMilliseconds() const {
    const double milliseconds = static_cast<double>(ticks_) * kMillisecondsPerTick;
    if (milliseconds > static_cast<double>(kMaxMilliseconds)) {
        return static_cast<double>(kMaxMilliseconds);
    }
    if (milliseconds < static_cast<double>(kMinMilliseconds)) {
        return static_cast<double>(kMinMilliseconds);
    }
    return milliseconds;
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) {
        throw std::overflow_error("TimeSpan: the duration of the minimum span does not fit");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) {
        throw std::overflow_error("TimeSpan: the minimum span cannot be negated");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        throw std::overflow_error("TimeSpan: the duration is too long");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        throw std::overflow_error("TimeSpan: the duration is too long");
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    // Split before taking the magnitude, so that the minimum span needs no negation of its ticks.
    std::int64_t days = ticks_ / TicksPerDay;
    std::int64_t time = ticks_ % TicksPerDay;
    if (ticks_ < 0) {
        days = -days;
        time = -time;
    }
    const int hours = static_cast<int>(time / TicksPerHour % 24);
    const int minutes = static_cast<int>(time / TicksPerMinute % 60);
    const int seconds = static_cast<int>(time / TicksPerSecond % 60);
    const int fraction = static_cast<int>(time % TicksPerSecond);

    char buffer[48];
    int length = 0;
    if (ticks_ < 0) {
        buffer[length++] = '-';
    }
    if (days != 0) {
        length +=
            std::snprintf(buffer + length, sizeof buffer - length, "%lld.", static_cast<long long>(days));
    }
    length +=
        std::snprintf(buffer + length, sizeof buffer - length, "%02d:%02d:%02d", hours, minutes, seconds);
    if (fraction != 0) {
        length += std::snprintf(buffer + length, sizeof buffer - length, ".%07d", fraction);
    }
    return std::string(buffer, length);
}

}  // namespace Engine
