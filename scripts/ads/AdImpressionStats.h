#pragma once
// What every ad impression tells the analytics: shown and tapped full-screen ads on the statistics
// bus, and each paid impression on the bus and to the statistics server.

#include <string>

#include "scripts/stats/AdDataType.h"
#include "sdk/ads/AdTypes.h"

namespace Game {

class AdImpressionStats {
public:
    AdImpressionStats() = delete;

    // `placement` is the game's name of the placement that owns the ad unit.
    static void SendShown(Tav::AdDataType type, const std::string& placement, const Sdk::AdInfo& info);
    static void SendTap(Tav::AdDataType type, const std::string& placement, const Sdk::AdInfo& info);
    static void SendRevenue(Tav::AdDataType type, const std::string& placement, const Sdk::AdInfo& info);
};

}  // namespace Game
