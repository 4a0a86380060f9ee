#pragma once
// The "starter_pack" configuration: the levels and the repetition of the starter offer.

#include <cstdint>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Game {

struct StarterPackData : Scheme::VersionedConfig {
    std::int32_t starterPackAppearFrequencyDays = 3;
    std::int32_t starterPackUpgradeLevel = 76;
    VardixGames::Json::List<std::int32_t> levelsForStarterPack = std::vector<std::int32_t>{28, 45, 60};

    bool operator==(const StarterPackData&) const = default;

    VARDIX_JSON_RECORD(StarterPackData, starterPackAppearFrequencyDays, starterPackUpgradeLevel,
                       levelsForStarterPack, version)
};

}  // namespace Game
