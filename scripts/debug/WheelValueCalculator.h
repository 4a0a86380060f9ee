#pragma once
// What each spin of a daily wheel series is worth, estimated by playing many series: per spin
// position the average value in coins, how often each sector won and how often no gold-wheel
// sector had come up yet.

#include <cstdint>
#include <string>

namespace Scheme {
struct WheelData;
}

namespace VardixGames::Core {
class IRNG;
}

namespace Game {

class WheelValueCalculator {
public:
    WheelValueCalculator() = delete;

    static constexpr std::int32_t Series = 100000;

    // The coin value of one unit of an item; 0 for items with no price.
    static std::int32_t UnitValue(const std::string& item);

    // The report: a header line, then one line per spin position. Without a sector that can win,
    // one line saying so. `rng` null: the shared generator.
    static std::string Calculate(const Scheme::WheelData& config, VardixGames::Core::IRNG* rng = nullptr,
                                 std::int32_t series = Series);
    // The log window's title for that many series.
    static std::string Title(std::int32_t series = Series);
};

}  // namespace Game
