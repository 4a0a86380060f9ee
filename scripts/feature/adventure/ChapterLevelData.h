#pragma once
// What one cell of a chapter's level list shows.

#include <cstdint>
#include <optional>

namespace Game::Feature::Adventure {

struct ChapterLevelData {
    std::int32_t LevelNumber = 0;
    // The level's best stars.
    std::int32_t StarsCount = 0;
    bool IsLocked = false;
    // None when the level has no extra goal; else whether it was achieved.
    std::optional<bool> IsExtraGoal;

    bool operator==(const ChapterLevelData&) const = default;
};

}  // namespace Game::Feature::Adventure
