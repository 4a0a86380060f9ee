#pragma once
// The daily gift's save record (store key "DailyGift"): when the free and the ad gifts were taken.

#include <cstdint>

#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"

namespace Scheme {

struct DailyGiftProfileData {
    Engine::DateTime freeGiftReceivingTime;      // the minimum value: the free gift is available
    Engine::DateTime rewardedGiftReceivingTime;  // the minimum value: no renewal period runs
    std::int32_t rewardedGiftsCounter = 0;

    bool operator==(const DailyGiftProfileData&) const = default;

    VARDIX_JSON_RECORD(DailyGiftProfileData, freeGiftReceivingTime, rewardedGiftReceivingTime,
                       rewardedGiftsCounter)
};

}  // namespace Scheme
