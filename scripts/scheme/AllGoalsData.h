#pragma once
// The "all_goal_table" configuration: goals by difficulty, one entry per card count.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/GoalData.h"
#include "scripts/scheme/GoalDifficultyType.h"

namespace Scheme {

struct AllGoalsData : VersionedConfig {
    VardixGames::Json::List<GoalData> easyGoals;
    VardixGames::Json::List<GoalData> mediumGoals;
    VardixGames::Json::List<GoalData> hardGoals;
    VardixGames::Json::List<GoalData> veryHardGoals;

    // The first goal of the difficulty's list (easy for any other value) with that card count.
    const GoalData* GetGoal(GoalDifficultyType difficulty, std::int32_t cardsCount) const;

    bool operator==(const AllGoalsData&) const = default;

    VARDIX_JSON_RECORD(AllGoalsData, easyGoals, mediumGoals, hardGoals, veryHardGoals, version)
};

}  // namespace Scheme
