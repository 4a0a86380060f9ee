#pragma once
// The "hint_service" configuration: free hints and the price of paid ones.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Game {

struct HintServiceData : Scheme::VersionedConfig {
    std::int32_t freeLevelMax = 10;
    std::int32_t freeHintCount = 1;
    std::int32_t hintPrice = 5;

    bool operator==(const HintServiceData&) const = default;

    VARDIX_JSON_RECORD(HintServiceData, freeLevelMax, freeHintCount, hintPrice, version)
};

}  // namespace Game
