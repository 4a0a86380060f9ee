#include "scripts/profile/LevelsProgress.h"

#include <algorithm>

namespace Game {

namespace {
std::int32_t Increment(std::int32_t value, std::int32_t by = 1) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(by));
}
}  // namespace

void LevelsProgress::CompleteLevel(std::int32_t score) {
    Scheme::LevelsProgressData& d = *data;
    d.cachedLevel.reset();
    d.currentLevelOpenCount = 0;
    d.triesCount = 0;
    d.currentLevelFails = 0;
    d.score = Increment(d.score, score);
    d.currentLevel = Increment(d.currentLevel);
    d.winStreak = Increment(d.winStreak);
    d.winStreakAfterRevive = Increment(d.winStreakAfterRevive);
    SetDirty();
}

void LevelsProgress::IncreaseTries() {
    data->triesCount = Increment(data->triesCount);
    SetDirty();
}

void LevelsProgress::ResetTries() {
    data->triesCount = 0;
    SetDirty();
}

void LevelsProgress::FailCurrentLevel() {
    data->winStreak = 0;
    data->winStreakAfterRevive = 0;
    data->currentLevelFails = Increment(data->currentLevelFails);
    CacheLevel(std::nullopt);
}

void LevelsProgress::Revive() {
    data->winStreakAfterRevive = 0;
    SetDirty();
}

void LevelsProgress::AddLevelStars(std::int32_t level, std::int32_t stars) {
    if (!data->levelStarMap) {
        data->levelStarMap.emplace();
    }
    data->levelStarMap->set(level, stars);
    SetDirty();
}

std::int32_t LevelsProgress::GetLevelStars(std::int32_t level) const {
    const std::int32_t* stars = data->levelStarMap ? data->levelStarMap->find(level) : nullptr;
    return stars ? *stars : 0;
}

std::int32_t LevelsProgress::CountLevelsWithStars(std::int32_t stars) const {
    if (!data->levelStarMap) {
        return 0;
    }
    std::int32_t count = 0;
    for (const auto& entry : *data->levelStarMap) {
        count += entry.second == stars ? 1 : 0;
    }
    return count;
}

void LevelsProgress::AddLevelExtraGoal(std::int32_t level) {
    if (!data->levelExtraGoal) {
        data->levelExtraGoal.emplace();
    }
    data->levelExtraGoal->push_back(level);
    SetDirty();
}

bool LevelsProgress::IsLevelExtraGoalDone(std::int32_t level) const {
    const auto& levels = data->levelExtraGoal;
    return levels && std::find(levels->begin(), levels->end(), level) != levels->end();
}

void LevelsProgress::CacheLevel(std::optional<Scheme::LevelData> levelData) {
    data->cachedLevel = std::move(levelData);
    SetDirty();
}

}  // namespace Game
