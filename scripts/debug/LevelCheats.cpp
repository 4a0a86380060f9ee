#include "scripts/debug/LevelCheats.h"

#include <memory>
#include <vector>

#include "libs/admin/Admin.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/ExtraGoalResult.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game {

using VardixGames::Admin::Admin;

namespace {

bool Running() {
    return LevelController::IsLevelPlaying() && LevelController::LevelData() && Cfg::levelGoals &&
           Cfg::allGoals;
}

}  // namespace

void LevelCheats::Win(std::int32_t stars) {
    if (!Running())
        return;
    const std::vector<std::int32_t> thresholds =
        LevelController::LevelData()->GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals);
    const auto index = static_cast<std::size_t>(stars - 1);
    if (index < thresholds.size())
        LevelController::AddScore(thresholds[index]);
    LevelController::CompleteLevel();
    Application::EnableTouchInput();
}

void LevelCheats::CompleteGoal() {
    if (!Running())
        return;
    const std::optional<Scheme::ExtraGoalData> goal =
        LevelController::LevelData()->GetExtraGoal(*Cfg::levelGoals, *Cfg::allGoals);
    if (goal && !LevelController::ExtraGoalResult()) {
        auto result = std::make_shared<Scheme::ExtraGoalResult>();
        result->goalData = goal;
        LevelController::SetExtraGoalResult(std::move(result));
    }
    if (Scheme::ExtraGoalResult* result = LevelController::ExtraGoalResult(); result && result->goalData) {
        const Scheme::ExtraGoalData& data = *result->goalData;
        result->current = data.type == Scheme::ExtraGoalType::Time ? 0 : data.required;
    }
    if (LevelPanel::instance && LevelPanel::instance->extraGoal)
        LevelPanel::instance->extraGoal->CompleteLevel();
    Application::EnableTouchInput();
}

void LevelCheats::Lose() {
    if (!Running())
        return;
    LevelController::CompleteLevel();
    Application::EnableTouchInput();
}

void LevelCheats::ResetTries() {
    if (!Running())
        return;
    Profile::levels->ResetTries();
}

void LevelCheats::Init() {
    Admin::AddFactory(Engine::Action(&LevelCheats::AddCheats));
}

void LevelCheats::AddCheats() {
    for (std::int32_t stars = 1; stars <= 3; ++stars)
        Admin::AddAction(Category, "Win " + std::to_string(stars) + " star", [stars] { Win(stars); });
    Admin::AddAction(Category, "Complete the goal", &CompleteGoal);
    Admin::AddAction(Category, "Lose the level", &Lose);
    Admin::AddAction(Category, "Reset tries", &ResetTries);
}

}  // namespace Game
