#pragma once
// The "ads_offer" configuration: the level window of the remove-ads offer and the timing of its bonus form.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct AdsOfferData : VersionedConfig {
    std::int32_t AdsOfferStartLevel = 0;
    std::int32_t AdsOfferPopupLevel = 0;
    std::int32_t AdsOfferEndLevel = 0;
    std::int32_t AdsOfferUpgradeLevel = 0;
    std::int32_t AdsOfferTimeHours = 0;
    std::int32_t AdsOfferDelayDays = 0;

    bool operator==(const AdsOfferData&) const = default;

    VARDIX_JSON_RECORD(AdsOfferData, AdsOfferStartLevel, AdsOfferPopupLevel, AdsOfferEndLevel,
                       AdsOfferUpgradeLevel, AdsOfferTimeHours, AdsOfferDelayDays, version)
};

}  // namespace Scheme
