#include "libs/json/DateTimeForm.h"

#include <cstdint>

namespace VardixGames::Json {

namespace {

void Digits(std::string& out, std::int64_t value, int width) {
    char buffer[8];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buffer, static_cast<std::size_t>(width));
}

}  // namespace

std::string StringForm<Engine::DateTime>::Format(const Engine::DateTime& value) {
    if (value.Kind() == Engine::DateTimeKind::Local) {
        return value.ToIsoString();
    }
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    std::int64_t ticks = value.Ticks();
    // Days since 0001-01-01 to a civil date (proleptic Gregorian), counted in 400-year eras.
    std::int64_t days = ticks / kTicksPerDay + 306;  // from 0000-03-01
    std::int64_t era = days / 146097;
    std::int64_t dayOfEra = days - era * 146097;
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // March is 0
    std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    std::int64_t timeOfDay = ticks % kTicksPerDay;
    std::int64_t seconds = timeOfDay / kTicksPerSecond;
    std::int64_t fraction = timeOfDay % kTicksPerSecond;

    std::string out;
    out.reserve(28);
    Digits(out, year, 4);
    out += '-';
    Digits(out, month, 2);
    out += '-';
    Digits(out, day, 2);
    out += 'T';
    Digits(out, seconds / 3600, 2);
    out += ':';
    Digits(out, seconds / 60 % 60, 2);
    out += ':';
    Digits(out, seconds % 60, 2);
    if (fraction != 0) {
        out += '.';
        Digits(out, fraction, 7);
    }
    if (value.Kind() == Engine::DateTimeKind::Utc) {
        out += 'Z';
    }
    return out;
}

Engine::DateTime StringForm<Engine::DateTime>::Parse(std::string_view text) {
    if (std::optional<Engine::DateTime> value = Engine::DateTime::TryParseIso(text)) {
        return *value;
    }
    throw JsonError("invalid datetime format", "invalid datetime format. value:" + std::string(text));
}

}  // namespace VardixGames::Json
