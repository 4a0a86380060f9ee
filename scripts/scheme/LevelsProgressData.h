#pragma once
// The player's advance through the levels (store key "adventure"): the current level, its tries
// and fails, the win streaks, the score, the stars per level and the levels whose extra goal was met.

#include <cstdint>
#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LevelData.h"

namespace Scheme {

struct LevelsProgressData {
    std::int32_t currentLevel = 1;
    std::optional<LevelData> cachedLevel;
    std::int32_t triesCount = 0;
    std::int32_t currentLevelFails = 0;
    std::int32_t currentLevelOpenCount = 0;
    std::int32_t winStreak = 0;
    std::int32_t winStreakAfterRevive = 0;
    std::int32_t score = 0;
    VardixGames::Json::IntMap<std::int32_t> levelStarMap;
    VardixGames::Json::List<std::int32_t> levelExtraGoal;

    std::int32_t TotalCompletedLevels() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(currentLevel) - 1u);
    }

    bool operator==(const LevelsProgressData&) const = default;

    VARDIX_JSON_RECORD(LevelsProgressData, TotalCompletedLevels, currentLevel, cachedLevel, triesCount,
                       currentLevelFails, currentLevelOpenCount, winStreak, winStreakAfterRevive, score,
                       levelStarMap, levelExtraGoal)
};

}  // namespace Scheme
