#pragma once
// The "wheel" configuration: when the daily wheel opens and promotes itself, its spins, the
// sectors of the daily and gold wheels and their information pages.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/WheelSlotData.h"

namespace Scheme {

struct WheelData : VersionedConfig {
    std::int32_t minLevel = 4;
    std::int32_t promoteLevel = 20;
    std::int32_t freeSpins = 1;
    std::int32_t adSpins = 5;
    VardixGames::Json::List<WheelSlotData> slots;
    VardixGames::Json::List<WheelSlotData> extra;
    VardixGames::Json::StringMap<std::string> urls = Engine::OrderedMap<std::string, std::string>{};

    bool operator==(const WheelData&) const = default;

    VARDIX_JSON_RECORD(WheelData, minLevel, promoteLevel, freeSpins, adSpins, slots, extra, urls, version)
};

}  // namespace Scheme
