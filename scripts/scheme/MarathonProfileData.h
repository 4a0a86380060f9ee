#pragma once
// The marathon's save record (store key "marathon"): the marathon the player is in, the prize,
// the reference score and seed of the generated opponents.

#include <cstdint>

#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"

namespace Game {

struct MarathonProfileData {
    Engine::DateTime start;        // the minimum value: no marathon
    Engine::DateTime actualStart;  // 00:00 of the day the player joined
    bool isPrizeReceived = false;
    std::int32_t regenCount = 0;
    std::int32_t lastCrown = -1;
    std::int32_t bestScore = 1000;
    std::int32_t lastViewedScore = 0;
    std::int32_t playerScore = 0;
    std::int32_t rng = 0;
    bool rules = false;

    bool operator==(const MarathonProfileData&) const = default;

    VARDIX_JSON_RECORD(MarathonProfileData, start, actualStart, isPrizeReceived, regenCount, lastCrown,
                       bestScore, lastViewedScore, playerScore, rng, rules)
};

}  // namespace Game
