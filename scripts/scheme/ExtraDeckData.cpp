/*
 * Maps a level's difficulty to a configured card count, reading from a local record so that
 * missing amounts need no separate branch.
 */
#include "scripts/scheme/ExtraDeckData.h"

namespace Scheme {

std::int32_t ExtraDeckData::GetCardsAmount(GoalDifficultyType difficulty) const {
    const ExtraDeckAmountData amounts = extraDeckAmountData.value_or(ExtraDeckAmountData{});
    switch (difficulty) {
        case GoalDifficultyType::Medium:
            return amounts.mediumCardsAmount;
        case GoalDifficultyType::Hard:
            return amounts.hardCardsAmount;
        case GoalDifficultyType::VeryHard:
            return amounts.veryHardCardsAmount;
        // Easy has no case of its own and shares this branch.
        default:
            return amounts.easyCardsAmount;
    }
}

}  // namespace Scheme
