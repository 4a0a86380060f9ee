#pragma once
// The "piggy_bank" configuration: when it opens, how it fills and when it can be bought.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct PiggyBankData : VersionedConfig {
    std::int32_t minLevel = 0;
    std::int32_t coinsPerLevel = 0;
    std::int32_t startCoins = 0;
    std::int32_t maxCoins = 0;
    std::int32_t buyFromCoins = 0;

    bool operator==(const PiggyBankData&) const = default;

    VARDIX_JSON_RECORD(PiggyBankData, minLevel, coinsPerLevel, startCoins, maxCoins, buyFromCoins, version)
};

}  // namespace Scheme
