#pragma once
// The "daily_gift" configuration: renewal periods and the gift cells.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/GiftData.h"

namespace Scheme {

struct DailyGiftData : VersionedConfig {
    std::int32_t freeGiftRenewalSeconds = 0;
    std::int32_t rewardedGiftRenewalSeconds = 0;
    VardixGames::Json::List<GiftData> gifts;

    bool operator==(const DailyGiftData&) const = default;

    VARDIX_JSON_RECORD(DailyGiftData, freeGiftRenewalSeconds, rewardedGiftRenewalSeconds, gifts, version)
};

}  // namespace Scheme
