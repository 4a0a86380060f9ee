#pragma once
// The "marathon" configuration: switches, the table size, the opponents' score factors and the prizes.

#include <cstdint>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/MarathonGiftData.h"

namespace Scheme {

struct MarathonConfigData : VersionedConfig {
    bool disabled = false;
    bool canStartNext = true;
    std::int32_t updateInterval = 30;
    std::int32_t bucketSize = 100;
    std::int32_t minLevel = 24;
    std::int32_t minScore = 866;
    float minK = 1.15f;
    float maxK = 1.25f;
    VardixGames::Json::List<MarathonGiftData> prizes = std::vector<MarathonGiftData>{};

    bool operator==(const MarathonConfigData&) const = default;

    VARDIX_JSON_RECORD(MarathonConfigData, disabled, canStartNext, updateInterval, bucketSize, minLevel,
                       minScore, minK, maxK, prizes, version)
};

}  // namespace Scheme
