#include "libs/calendar/TimeRange.h"

#include <algorithm>
#include <optional>

#include "libs/calendar/SafeDate.h"
#include "libs/core/StringUtils.h"

namespace QuorvelUI::Core {

using Engine::DateTime;
using QuorvelUI::Calendar::SafeDate;

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;

std::vector<std::string_view> SplitKeepingEmpty(std::string_view rule) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= rule.size(); ++i) {
        if (i == rule.size() || rule[i] == ':' || rule[i] == ' ' || rule[i] == '/') {
            parts.push_back(rule.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return parts;
}

template <std::size_t N>
std::optional<int> FindName(const std::array<std::string_view, N>& names, std::string_view field) {
    auto found = std::find(names.begin(), names.end(), field);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

}  // namespace

TimeRange::TimeRange(std::string_view rule, int durationSeconds) : duration(durationSeconds) {
    std::vector<std::string_view> parts = SplitKeepingEmpty(rule);
    switch (parts.size()) {
        case 2:
            hours = ReadField(parts[0], Parse);
            minutes = ReadField(parts[1], Parse);
            break;
        case 3:
            dayOfWeek = ReadField(parts[0], ParseDayOfWeek);
            hours = ReadField(parts[1], Parse);
            minutes = ReadField(parts[2], Parse);
            break;
        case 6:
            day = ReadField(parts[0], Parse);
            month = ReadField(parts[1], ParseMonth);
            year = ReadField(parts[3], Parse);
            hours = ReadField(parts[4], Parse);
            minutes = ReadField(parts[5], Parse);
            break;
        default:
            error_ = "repeat rule \"" + std::string(rule) + "\" has " + std::to_string(parts.size()) +
                     " parts; the forms are \"HH:MM\", \"ddd HH:MM\" and \"dd MMM * yyyy HH:MM\"";
            return;
    }
    Check(rule, year, 1, 9999, "year");
    Check(rule, month, 1, 12, "month");
    Check(rule, day, 1, 31, "day");
    Check(rule, hours, 0, 23, "hour");
    Check(rule, minutes, 0, 59, "minute");
    Check(rule, dayOfWeek, 0, 6, "day of the week");
}

int TimeRange::Parse(std::string_view field) {
    if (field == "*") {
        return -1;
    }
    return VardixGames::Core::StringUtils::TryParseInt32(field).value_or(-1);
}

int TimeRange::ParseMonth(std::string_view field) {
    if (std::optional<int> index = FindName(Monthes, field)) {
        return *index + 1;
    }
    return Parse(field);
}

int TimeRange::ParseDayOfWeek(std::string_view field) {
    if (std::optional<int> index = FindName(DaysOfWeek, field)) {
        return *index;
    }
    return Parse(field);
}

int TimeRange::ReadField(std::string_view field, int (*parse)(std::string_view)) {
    int value = parse(field);
    if (value == -1 && field != "*" && !VardixGames::Core::StringUtils::TryParseInt32(field)) {
        unreadFields_.emplace_back(field);
    }
    return value;
}

void TimeRange::Check(std::string_view rule, int value, int min, int max, std::string_view name) {
    if (error_.empty() && value != -1 && (value < min || value > max)) {
        error_ = "repeat rule \"" + std::string(rule) + "\" has " + std::string(name) + " " +
                 std::to_string(value) + ", outside " + std::to_string(min) + ".." + std::to_string(max);
    }
}

DateTime TimeRange::GetStartTime(DateTime now) const {
    if (!IsValid()) {
        return DateTime::MinValue;
    }
    const int y = year < 0 ? now.Year() : year;
    const int m = month < 0 ? now.Month() : month;
    const int d = day < 0 ? now.Day() : day;
    const DateTime candidate =
        SafeDate::Make(y, m, d, hours < 0 ? now.Hour() : hours, minutes < 0 ? now.Minute() : minutes);
    if (dayOfWeek >= 0) {
        for (int back = 0; back <= 7; ++back) {
            DateTime date = SafeDate::AddSeconds(candidate, -back * kSecondsPerDay);
            if (static_cast<int>(date.DayOfWeek()) == dayOfWeek && date < now) {
                return date;
            }
        }
        return SafeDate::AddSeconds(candidate, -8 * kSecondsPerDay);
    }
    if (year < 0 && candidate > now) {
        return StepBack(candidate, y, m, d);
    }
    return candidate;
}

// One unit before the candidate: a year when the month is fixed, else a month when the day is,
// else an hour for an hourly rule, else a day. The day is the repeat rule's own, clamped to the month it
// lands in, so "31" steps from 30 April back to 31 March.
DateTime TimeRange::StepBack(DateTime candidate, int y, int m, int d) const {
    if (month >= 0) {
        return SafeDate::Make(y - 1, m, d, candidate.Hour(), candidate.Minute());
    }
    if (day >= 0) {
        return m == 1 ? SafeDate::Make(y - 1, 12, d, candidate.Hour(), candidate.Minute())
                      : SafeDate::Make(y, m - 1, d, candidate.Hour(), candidate.Minute());
    }
    return SafeDate::AddSeconds(candidate, hours < 0 ? -kSecondsPerHour : -kSecondsPerDay);
}

DateTime TimeRange::GetFinishTime(DateTime now) const {
    return SafeDate::AddSeconds(GetStartTime(now), duration);
}

std::int64_t TimeRange::GetSecondsLeft(DateTime now) const {
    return SafeDate::WholeSeconds(GetFinishTime(now) - now);
}

}  // namespace QuorvelUI::Core
