#pragma once
// Seconds as the short text the game's timers show: two or three units with the language's
// unit letters ("2d 5h", "0h 4m 10s"), or two clock fields ("05:09").

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace VardixGames::Lang {

class LangUtils {
public:
    static constexpr std::string_view TwoParts = "r2";
    static constexpr std::string_view TwoPartsWithSpace = "r2s";
    static constexpr std::string_view ThreeParts = "r3";
    static constexpr std::string_view ThreePartsWithSpace = "r3s";
    // The last letter is the Cyrillic es (U+0441); "r2c" with a Latin c is not this code.
    static constexpr std::string_view TwoPartsWithColon = "r2\xD1\x81";

    // Unit forms count one second more than given (a timer at 0:59 shows 1m 0s); any code not
    // listed above gives the three-unit form.
    static std::string GetReadableCountdown(std::int64_t seconds, std::string_view format = TwoParts);
    // The two largest clock fields of the span: days and hours, hours and minutes, or minutes
    // and seconds, each of at least two digits.
    static std::string GetReadableCountdown(Engine::TimeSpan timeSpan);
};

}  // namespace VardixGames::Lang
