#pragma once
// The checks a shipped level must pass in the loaded language: card places and letters, the
// planned words of its fixed cards, and for each of several seeds a generated fill, met within the
// generator's limits, that plays out after the planned words in placement order with every word in
// the main list.

#include <cstdint>
#include <string>
#include <vector>

#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"

namespace Game::Tools {

class LevelCheck {
public:
    // Problems found in the loaded `language`, each naming the level; `plannedWords` clear the fixed cards,
    // with the preset's letters, before the generator's words.
    static std::vector<std::string> Check(const Scheme::LevelData& level,
                                          const std::vector<std::string>& plannedWords,
                                          const std::string& language, std::int32_t firstSeed,
                                          std::int32_t seeds);
    // The levels whose booster tutorials need an open card and a findable word at the start.
    static bool IsBoosterTutorialLevel(std::int32_t level) {
        return level == 22 || level == 36 || level == 47;
    }
    // Chapter ids from 1 and level numbers from 1 without gaps.
    static std::vector<std::string> CheckNumbering(const std::vector<Scheme::ChapterData>& chapters);
};

}  // namespace Game::Tools
