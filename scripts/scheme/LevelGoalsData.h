#pragma once
// The "level_goals" configuration: goals and difficulties written for single levels, and the
// repeating cycle of difficulty presets, per language. Maps are keyed by numbers in decimal.

#include <cstdint>
#include <optional>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/GoalData.h"
#include "scripts/scheme/GoalDifficultyData.h"
#include "scripts/scheme/GoalDifficultyType.h"

namespace Scheme {

struct AllGoalsData;

struct LevelGoalsData : VersionedConfig {
    VardixGames::Json::StringMap<GoalData> goalsRu;
    VardixGames::Json::StringMap<GoalDifficultyType> difficultyRuCustom;
    VardixGames::Json::StringMap<GoalDifficultyData> difficultiesRu;
    VardixGames::Json::StringMap<GoalData> goalsEn;
    VardixGames::Json::StringMap<GoalDifficultyType> difficultyEnCustom;
    VardixGames::Json::StringMap<GoalDifficultyData> difficultiesEn;

    // The star thresholds: the level's own goal, else the goal of its cyclic preset's difficulty
    // and card count; none when neither exists.
    std::optional<std::vector<std::int32_t>> GetGoalScoreRange(std::int32_t levelNumber,
                                                               std::int32_t cardsCount,
                                                               const AllGoalsData& allGoals) const;
    std::optional<ExtraGoalData> GetExtraGoal(std::int32_t levelNumber, std::int32_t cardsCount,
                                              const AllGoalsData& allGoals) const;
    // The custom difficulty, else the preset keyed by the level itself, else the cyclic preset;
    // Easy when none exists.
    GoalDifficultyType GetDifficultyType(std::int32_t levelNumber) const;
    bool TryGetDifficultyTypeFromCustom(std::int32_t levelNumber, GoalDifficultyType& difficulty) const;
    bool TryGetDifficultyTypeFromPresets(std::int32_t levelNumber, GoalDifficultyType& difficulty) const;

    // The maps of the profile language.
    const VardixGames::Json::StringMap<GoalData>& GetGoals() const;
    const VardixGames::Json::StringMap<GoalDifficultyData>& GetDifficulties() const;
    const VardixGames::Json::StringMap<GoalDifficultyType>& GetCustomDifficulties() const;

    bool operator==(const LevelGoalsData&) const = default;

    VARDIX_JSON_RECORD(LevelGoalsData, goalsRu, difficultyRuCustom, difficultiesRu, goalsEn,
                       difficultyEnCustom, difficultiesEn, version)

private:
    // The preset of the cycle: the level modulo the number of presets, 0 standing for the last.
    static const GoalDifficultyData* CyclicPreset(
        std::int32_t levelNumber, const VardixGames::Json::StringMap<GoalDifficultyData>& presets);
};

}  // namespace Scheme
