#pragma once
// The interstitial rules of the "ads" configuration.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct InterstitialConfigData {
    std::int32_t firstLevel = 15;
    std::int32_t secondLevel = 30;
    std::int32_t exitLevelPlacement = 20;

    bool operator==(const InterstitialConfigData&) const = default;

    VARDIX_JSON_RECORD(InterstitialConfigData, firstLevel, secondLevel, exitLevelPlacement)
};

}  // namespace Scheme
