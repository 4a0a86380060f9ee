#pragma once
// The number of cards in the extra deck when a level starts, by the level's difficulty.

#include <cstdint>

#include "libs/json/JsonRecord.h"

namespace Scheme {

struct ExtraDeckAmountData {
    std::int32_t easyCardsAmount = 10;
    std::int32_t mediumCardsAmount = 10;
    std::int32_t hardCardsAmount = 10;
    std::int32_t veryHardCardsAmount = 10;

    bool operator==(const ExtraDeckAmountData&) const = default;

    VARDIX_JSON_RECORD(ExtraDeckAmountData, easyCardsAmount, mediumCardsAmount, hardCardsAmount,
                       veryHardCardsAmount)
};

}  // namespace Scheme
