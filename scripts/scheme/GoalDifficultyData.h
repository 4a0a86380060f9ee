#pragma once
// A preset of the level goals: the difficulty and the kind of extra goal of the levels it covers.

#include "libs/json/JsonRecord.h"
#include "scripts/scheme/ExtraGoalType.h"
#include "scripts/scheme/GoalDifficultyType.h"

namespace Scheme {

struct GoalDifficultyData {
    GoalDifficultyType difficulty = GoalDifficultyType::Easy;
    ExtraGoalType extraGoal = ExtraGoalType::None;

    bool operator==(const GoalDifficultyData&) const = default;

    VARDIX_JSON_RECORD(GoalDifficultyData, difficulty, extraGoal)
};

}  // namespace Scheme
