#pragma once
// The "coins_reward_appeared" configuration: the in-level coin icon that pays coins for a rewarded ad.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Game {

struct CoinsRewardAppearedData : Scheme::VersionedConfig {
    bool enable = false;
    std::int32_t maxCountActivate = 1;
    float timerToShow = 10.0f;
    float timerShow = 30.0f;
    std::int32_t rewardAmount = 200;
    std::int32_t needMinLevel = 13;
    std::int32_t needMinTimerNotApplyWord = 10;

    bool operator==(const CoinsRewardAppearedData&) const = default;

    VARDIX_JSON_RECORD(CoinsRewardAppearedData, enable, maxCountActivate, timerToShow, timerShow,
                       rewardAmount, needMinLevel, needMinTimerNotApplyWord, version)
};

}  // namespace Game
