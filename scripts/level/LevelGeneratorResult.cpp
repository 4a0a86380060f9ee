#include "scripts/level/LevelGeneratorResult.h"

namespace Game {

std::int32_t LevelGeneratorResult::GetVowelsCount(const Scheme::AlphabetData& alphabet) const {
    return levelData.GetVowelsCount(alphabet);
}

std::int32_t LevelGeneratorResult::GetConsonantsCount(const Scheme::AlphabetData& alphabet) const {
    return levelData.GetConsonantsCount(alphabet);
}

std::int32_t LevelGeneratorResult::GetLettersCount() const {
    return levelData.GetLettersCount() - levelData.GetRandomLettersCount();
}

}  // namespace Game
