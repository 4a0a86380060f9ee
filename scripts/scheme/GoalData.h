#pragma once
// The goals for levels of one card count: star thresholds and the extra goals on offer.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/ExtraGoalData.h"

namespace Scheme {

struct GoalData {
    std::int32_t cardsCount = 0;
    VardixGames::Json::List<std::int32_t> scoreRange;
    VardixGames::Json::List<ExtraGoalData> extraGoals;

    // The first extra goal of the kind.
    const ExtraGoalData* GetExtraGoal(ExtraGoalType type) const {
        if (extraGoals) {
            for (const ExtraGoalData& goal : *extraGoals) {
                if (goal.type == type) {
                    return &goal;
                }
            }
        }
        return nullptr;
    }

    bool operator==(const GoalData&) const = default;

    VARDIX_JSON_RECORD(GoalData, cardsCount, scoreRange, extraGoals)
};

}  // namespace Scheme
