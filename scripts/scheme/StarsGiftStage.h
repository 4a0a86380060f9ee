#pragma once
// One stage of the stars gift: its number, the stars it needs and its coins.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct StarsGiftStage {
    std::int32_t Stage = 0;
    std::int32_t StarsCapacity = 0;
    std::int32_t CoinsReward = 0;

    bool operator==(const StarsGiftStage&) const = default;

    VARDIX_JSON_RECORD(StarsGiftStage, Stage, StarsCapacity, CoinsReward)
};

}  // namespace Scheme
