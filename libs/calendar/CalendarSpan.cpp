#include "libs/calendar/CalendarSpan.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "libs/calendar/SafeDate.h"
#include "libs/core/StringUtils.h"

namespace Scheme {

namespace {

std::optional<std::int64_t> SecondsPerUnit(char c) {
    switch (c) {
        case 'd':
            return 86400;
        case 'h':
            return 3600;
        case 'm':
            return 60;
        case 's':
            return 1;
        default:
            return std::nullopt;
    }
}

}  // namespace

CalendarSpan CalendarSpan::FromString(std::string_view text) {
    std::string pending;
    std::int64_t total = 0;
    std::int64_t sign = 1;
    for (char c : text) {
        if (c == ' ') {
            continue;
        }
        if (c == '-') {
            sign = -1;
            continue;
        }
        if (std::optional<std::int64_t> unit = SecondsPerUnit(c)) {
            bool tooLarge = false;
            std::optional<std::int32_t> number =
                VardixGames::Core::StringUtils::TryParseInt32(pending, &tooLarge);
            if (number) {
                // A "-" never reaches the pending text, so terms are not negative; the total is
                // checked after every term, so it cannot overflow 64 bits.
                total += *number * *unit;
            }
            if (tooLarge || total > std::numeric_limits<std::int32_t>::max()) {
                Engine::Log::Error("[CalendarSpan] \"" + std::string(text) +
                                   "\" is more seconds than a span can hold; it reads as 0s");
                return CalendarSpan{};
            }
            if (number) {
                pending.clear();
                continue;
            }
        }
        pending += c;
    }
    return CalendarSpan{Engine::TimeSpan(sign * total * Engine::TimeSpan::TicksPerSecond)};
}

std::string CalendarSpan::GetString(Engine::TimeSpan span) {
    std::int64_t seconds = QuorvelUI::Calendar::SafeDate::WholeSeconds(span);
    if (seconds == 0) {
        return "0s";
    }
    std::string text;
    if (seconds < 0) {
        text += '-';
        seconds = -seconds;
    }
    auto part = [&text](std::int64_t amount, char unit) {
        if (amount != 0) {
            text += std::to_string(amount);
            text += unit;
        }
    };
    part(seconds / 86400, 'd');
    part(seconds / 3600 % 24, 'h');
    part(seconds / 60 % 60, 'm');
    part(seconds % 60, 's');
    return text;
}

}  // namespace Scheme
