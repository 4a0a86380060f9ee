#pragma once
// Random letters from the configured weighted letter groups: one letter by weight, and the letters
// for a level's random cards that bring its vowel share into the configured range.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/scheme/LetterData.h"
#include "scripts/scheme/LetterProbabilityData.h"

namespace Scheme {
struct LevelData;
}

namespace Game {

class LevelRandomLetters {
public:
    using Groups = std::vector<Scheme::LetterProbabilityData>;

    LevelRandomLetters() = delete;

    // By the configured weight type: a group first, or every letter by its group's weight.
    static std::optional<Scheme::LetterData> GetLetterByWeighting(const Groups& probabilities,
                                                                  std::u16string_view excludedLetters);
    static std::optional<Scheme::LetterData> GetLetterByWeightingFromGroup(
        const Groups& probabilities, std::u16string_view excludedLetters);
    static std::optional<Scheme::LetterData> GetLetterByWeightingFromAnyLetters(
        const Groups& probabilities, std::u16string_view excludedLetters);
    // One letter for every random card of the level.
    static std::u16string GetLevelRandomLetters(const Scheme::LevelData& levelData);
};

}  // namespace Game
