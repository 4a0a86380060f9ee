/*
 * Resolves a level number to its score range, extra goal and difficulty. For goals, an entry for
 * the level itself comes first; otherwise a preset from a repeating table supplies a difficulty,
 * which together with the card count selects the goal in AllGoalsData. Difficulty has its own
 * path, through custom entries and then presets, and ignores the level's own goals. The maps are
 * chosen by language on each lookup.
 */
#include "scripts/scheme/LevelGoalsData.h"

#include <string>

#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

namespace {
// Keys are plain decimal text, so level 7 is found under "7" but not "07". A missing map and a
// missing key both give null. The result points into the map and must not outlive it.
template <typename V>
const V* Find(const VardixGames::Json::StringMap<V>& map, std::int32_t number) {
    return map ? map->find(std::to_string(number)) : nullptr;
}
}  // namespace

const VardixGames::Json::StringMap<GoalData>& LevelGoalsData::GetGoals() const {
    return SchemeContext::ByLanguage(goalsRu, goalsEn, "[LevelGoalsData] No goals for ");
}

const VardixGames::Json::StringMap<GoalDifficultyData>& LevelGoalsData::GetDifficulties() const {
    return SchemeContext::ByLanguage(difficultiesRu, difficultiesEn, "[LevelGoalsData] No difficulties for ");
}

const VardixGames::Json::StringMap<GoalDifficultyType>& LevelGoalsData::GetCustomDifficulties() const {
    return SchemeContext::ByLanguage(difficultyRuCustom, difficultyEnCustom,
                                     "[LevelGoalsData] No difficulties for ");
}

const GoalDifficultyData* LevelGoalsData::CyclicPreset(
    std::int32_t levelNumber, const VardixGames::Json::StringMap<GoalDifficultyData>& presets) {
    // No presets means no preset (the plain modulo would divide by zero).
    if (!presets || presets->empty()) {
        return nullptr;
    }
    auto count = static_cast<std::int32_t>(presets->size());
    // Presets are expected under keys 1 to count, and the remainder 0 stands for the last one.
    // With 5 presets, level 7 uses key 2 and level 10 uses key 5. A gap in the keys gives null.
    std::int32_t key = levelNumber % count;
    return Find(presets, key == 0 ? count : key);
}

std::optional<std::vector<std::int32_t>> LevelGoalsData::GetGoalScoreRange(
    std::int32_t levelNumber, std::int32_t cardsCount, const AllGoalsData& allGoals) const {
    // An own entry ends the search even if it has no range; the presets are not tried then.
    if (const GoalData* own = Find(GetGoals(), levelNumber)) {
        return own->scoreRange;
    }
    const GoalDifficultyData* preset = CyclicPreset(levelNumber, GetDifficulties());
    if (!preset) {
        return std::nullopt;
    }
    const GoalData* goal = allGoals.GetGoal(preset->difficulty, cardsCount);
    return goal ? goal->scoreRange : std::nullopt;
}

std::optional<ExtraGoalData> LevelGoalsData::GetExtraGoal(std::int32_t levelNumber, std::int32_t cardsCount,
                                                          const AllGoalsData& allGoals) const {
    // An own entry decides alone: its first extra goal is taken whatever its kind, and an empty
    // list means no extra goal. The preset path below searches for the kind the preset names
    // instead.
    if (const GoalData* own = Find(GetGoals(), levelNumber)) {
        if (own->extraGoals && !own->extraGoals->empty()) {
            return own->extraGoals->front();
        }
        return std::nullopt;
    }
    const GoalDifficultyData* preset = CyclicPreset(levelNumber, GetDifficulties());
    if (!preset) {
        return std::nullopt;
    }
    const GoalData* goal = allGoals.GetGoal(preset->difficulty, cardsCount);
    const ExtraGoalData* extra = goal ? goal->GetExtraGoal(preset->extraGoal) : nullptr;
    return extra ? std::optional<ExtraGoalData>(*extra) : std::nullopt;
}

GoalDifficultyType LevelGoalsData::GetDifficultyType(std::int32_t levelNumber) const {
    GoalDifficultyType difficulty = GoalDifficultyType::Easy;
    // The order sets the priority: a custom difficulty stops the evaluation before the presets are
    // asked. Both helpers write the output only when they return true.
    if (TryGetDifficultyTypeFromCustom(levelNumber, difficulty) ||
        TryGetDifficultyTypeFromPresets(levelNumber, difficulty)) {
        return difficulty;
    }
    return GoalDifficultyType::Easy;
}

bool LevelGoalsData::TryGetDifficultyTypeFromCustom(std::int32_t levelNumber,
                                                    GoalDifficultyType& difficulty) const {
    if (const GoalDifficultyType* custom = Find(GetCustomDifficulties(), levelNumber)) {
        difficulty = *custom;
        return true;
    }
    return false;
}

bool LevelGoalsData::TryGetDifficultyTypeFromPresets(std::int32_t levelNumber,
                                                     GoalDifficultyType& difficulty) const {
    const VardixGames::Json::StringMap<GoalDifficultyData>& presets = GetDifficulties();
    // An exact key wins over the cycle. With three presets under 1, 2 and 50, level 50 gets its
    // own, while the cycle would pick key 2.
    const GoalDifficultyData* preset = Find(presets, levelNumber);
    if (!preset) {
        preset = CyclicPreset(levelNumber, presets);
    }
    if (!preset) {
        return false;
    }
    difficulty = preset->difficulty;
    return true;
}

}  // namespace Scheme
