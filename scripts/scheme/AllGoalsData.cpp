#include "scripts/scheme/AllGoalsData.h"

namespace Scheme {

const GoalData* AllGoalsData::GetGoal(GoalDifficultyType difficulty, std::int32_t cardsCount) const {
    const VardixGames::Json::List<GoalData>* list = &easyGoals;
    switch (difficulty) {
        case GoalDifficultyType::Medium:
            list = &mediumGoals;
            break;
        case GoalDifficultyType::Hard:
            list = &hardGoals;
            break;
        case GoalDifficultyType::VeryHard:
            list = &veryHardGoals;
            break;
        default:
            break;
    }
    if (*list) {
        for (const GoalData& goal : **list) {
            if (goal.cardsCount == cardsCount) {
                return &goal;
            }
        }
    }
    return nullptr;
}

}  // namespace Scheme
