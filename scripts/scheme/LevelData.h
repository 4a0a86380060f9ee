#pragma once
// One level: its number, the extra deck's preset letters, the words it was built from and its
// cards, with the lookups level play asks of a level (letter counts, stars, goals, difficulty).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/CardData.h"
#include "scripts/scheme/ExtraGoalData.h"
#include "scripts/scheme/GoalDifficultyType.h"

namespace Scheme {

struct AlphabetData;
struct AllGoalsData;
struct ExtraDeckData;
struct LevelGoalsData;

struct LevelData {
    std::int32_t level = 0;
    VardixGames::Json::NullableString extraDeckPreset;
    VardixGames::Json::List<std::string> words;
    VardixGames::Json::List<CardData> cards;

    std::int32_t GetLettersCount() const;
    std::int32_t GetRandomLettersCount() const;
    std::int32_t GetVowelsCount(const AlphabetData& alphabet) const;
    std::int32_t GetConsonantsCount(const AlphabetData& alphabet) const;

    // The star thresholds; {1, 2, 3} when the goals give none or an empty range.
    std::vector<std::int32_t> GetScoreRange(const LevelGoalsData& goals, const AllGoalsData& allGoals) const;
    // How many thresholds the score reaches.
    std::int32_t GetStarsCount(std::int32_t score, const LevelGoalsData& goals,
                               const AllGoalsData& allGoals) const;
    std::optional<ExtraGoalData> GetExtraGoal(const LevelGoalsData& goals,
                                              const AllGoalsData& allGoals) const;
    GoalDifficultyType GetDifficultyType(const LevelGoalsData& goals) const;

    // The first card, in list order, at the same column, row and layer as `otherCard`.
    CardData* GetCardOnSamePosition(const CardData& otherCard);
    const CardData* GetCardOnSamePosition(const CardData& otherCard) const;

    // A suggested score range from the level's words (or its cards) and the deck's bonus; none for
    // level 0.
    std::optional<std::vector<std::int32_t>> GenerateScoreRange(const AlphabetData& alphabet,
                                                                const ExtraDeckData& extraDeck,
                                                                const LevelGoalsData& goals) const;

    // A copy with the same words and cards (records are values here, so the copy owns them).
    LevelData Copy() const { return *this; }

    bool operator==(const LevelData&) const = default;

    VARDIX_JSON_RECORD(LevelData, level, extraDeckPreset, words, cards)
};

}  // namespace Scheme
