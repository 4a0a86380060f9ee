#include "libs/lang/LangUtils.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "libs/lang/Lang.h"

namespace VardixGames::Lang {
namespace {

std::string Unit(std::int32_t number, const std::string& separator, const char* unitKey) {
    return std::to_string(number) + separator + Lang::GetRaw(unitKey);
}

}  // namespace

std::string LangUtils::GetReadableCountdown(std::int64_t seconds, std::string_view format) {
    if (format == TwoPartsWithColon) {
        std::int64_t ticks = 0;
        if (__builtin_mul_overflow(seconds, Engine::TimeSpan::TicksPerSecond, &ticks))
            return GetReadableCountdown(seconds < 0 ? Engine::TimeSpan::MinValue
                                                    : Engine::TimeSpan::MaxValue);
        return GetReadableCountdown(Engine::TimeSpan(ticks));
    }
    const std::string separator = format == TwoPartsWithSpace || format == ThreePartsWithSpace ? " " : "";
    // The count is a 32-bit number, one second added with wrap-around.
    const std::int32_t s = Engine::Numbers::WrapAdd(static_cast<std::int32_t>(seconds), 1);
    const std::int32_t days = s / 86400;
    const std::int32_t hours = s / 3600 - 24 * days;
    const std::int32_t minutes = s / 60 - 1440 * days - 60 * hours;
    const std::int32_t secs = seconds < 1 ? 0 : s - 86400 * days - 3600 * hours - 60 * minutes;
    const bool dayForm = s >= 86400;

    if (format == TwoParts || format == TwoPartsWithSpace) {
        if (dayForm)
            return Unit(days, separator, "#timer_d") + " " + Unit(hours, separator, "#timer_h");
        if (hours >= 1)
            return Unit(hours, separator, "#timer_h") + " " + Unit(minutes, separator, "#timer_m");
        return Unit(minutes, separator, "#timer_m") + " " + Unit(secs, separator, "#timer_s");
    }
    if (dayForm) {
        return Unit(days, separator, "#timer_d") + " " + Unit(hours, separator, "#ui_hint_timer_h") + " " +
               Unit(minutes, separator, "#timer_m");
    }
    return Unit(hours, separator, "#timer_h") + " " + Unit(minutes, separator, "#timer_m") + " " +
           Unit(secs, separator, "#timer_s");
}

std::string LangUtils::GetReadableCountdown(Engine::TimeSpan timeSpan) {
    if (timeSpan.Days() >= 1)
        return Engine::Format("{0:00}:{1:00}", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.Hours() >= 1)
        return Engine::Format("{0:00}:{1:00}", timeSpan.Hours(), timeSpan.Minutes());
    return Engine::Format("{0:00}:{1:00}", timeSpan.Minutes(), timeSpan.Seconds());
}

}  // namespace VardixGames::Lang
