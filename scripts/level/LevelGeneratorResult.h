#pragma once
// What one level generation produced: the level with its lettered cards, the chosen words in
// play order, and whether the parameters had to be relaxed to get there.

#include <cstdint>
#include <string>
#include <vector>

#include "scripts/scheme/LevelData.h"

namespace Scheme {
struct AlphabetData;
}

namespace Game {

struct LevelGeneratorResult {
    Scheme::LevelData levelData;
    std::vector<std::string> words;
    bool outboundParameter = false;

    std::int32_t GetVowelsCount(const Scheme::AlphabetData& alphabet) const;
    std::int32_t GetConsonantsCount(const Scheme::AlphabetData& alphabet) const;
    std::int32_t GetLettersCount() const;
};

}  // namespace Game
