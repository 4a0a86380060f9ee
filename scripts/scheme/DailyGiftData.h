#pragma once
// The "daily_gift" configuration: renewal periods and the gift cells.

#include <cstdint>
#include <optional>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/GiftData.h"

namespace Scheme {

struct DailyGiftData : VersionedConfig {
    std::int32_t freeGiftRenewalSeconds = 0;
    std::int32_t rewardedGiftRenewalSeconds = 0;
    VardixGames::Json::List<GiftData> gifts;

    // A renewal below one second would give gifts without end.
    std::optional<std::string> UnusableMember() const {
        if (freeGiftRenewalSeconds < 1)
            return "freeGiftRenewalSeconds below 1";
        if (rewardedGiftRenewalSeconds < 1)
            return "rewardedGiftRenewalSeconds below 1";
        return std::nullopt;
    }

    bool operator==(const DailyGiftData&) const = default;

    VARDIX_JSON_RECORD(DailyGiftData, freeGiftRenewalSeconds, rewardedGiftRenewalSeconds, gifts, version)
};

}  // namespace Scheme
