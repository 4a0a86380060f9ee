#pragma once
// The player's advance through the levels (module "adventure"): the current level, its tries and
// fails, win streaks, the score, the stars per level and the levels whose extra goal was met.

#include <cstdint>
#include <optional>
#include <string>

#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/LevelsProgressData.h"

namespace Game {

class LevelsProgress : public ProfileModule<Scheme::LevelsProgressData> {
public:
    std::string GetModuleName() const override { return "adventure"; }

    // The current level; 1 before the module is loaded.
    std::int32_t CurrentLevel() const { return data ? data->currentLevel : 1; }

    void CompleteLevel(std::int32_t score);
    void IncreaseTries();
    void ResetTries();
    void FailCurrentLevel();
    void Revive();
    void AddLevelStars(std::int32_t level, std::int32_t stars);
    std::int32_t GetLevelStars(std::int32_t level) const;
    std::int32_t CountLevelsWithStars(std::int32_t stars) const;
    void AddLevelExtraGoal(std::int32_t level);
    bool IsLevelExtraGoalDone(std::int32_t level) const;
    void CacheLevel(std::optional<Scheme::LevelData> levelData);
};

}  // namespace Game
