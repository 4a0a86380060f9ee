#pragma once
// The "profile" configuration: the economy numbers of the player's stock (starting coins and
// lives, the recovery of lives, their prices) and the rating's score step.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct ProfileData : VersionedConfig {
    std::int32_t startCoins = 0;
    std::int32_t livesLimit = 0;
    std::int32_t lifeRecoverySeconds = 0;
    std::int32_t lifeCost = 0;
    std::int32_t livesRefillCost = 0;
    std::int32_t ratingScoreStep = 0;

    bool operator==(const ProfileData&) const = default;

    VARDIX_JSON_RECORD(ProfileData, startCoins, livesLimit, lifeRecoverySeconds, lifeCost, livesRefillCost,
                       ratingScoreStep, version)
};

}  // namespace Scheme
