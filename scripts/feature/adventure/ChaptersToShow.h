#pragma once
// The chapters the adventure map lists: the shipped chapters and, once the player is past their
// last level, endless chapters of 100 levels each up to the one holding the current level.

#include <cstdint>
#include <vector>

#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"

namespace Game::Feature::Adventure {

class ChaptersToShow {
public:
    static constexpr std::int32_t EndlessChapterLevels = 100;

    // Reads the levels manager and the current level; an endless chapter's levels come from
    // GetLevel, and every endless chapter has the last shipped id + 1.
    ChaptersToShow();
    // The list points into its own endless chapters: moved, never copied.
    ChaptersToShow(const ChaptersToShow&) = delete;
    ChaptersToShow& operator=(const ChaptersToShow&) = delete;
    ChaptersToShow(ChaptersToShow&&) = default;
    ChaptersToShow& operator=(ChaptersToShow&&) = default;

    // In order; the shipped ones are the levels manager's own.
    const std::vector<const Scheme::ChapterData*>& All() const { return all_; }
    const std::vector<Scheme::ChapterData>& Endless() const { return endless_; }

    // ceil((current - last) / 100) in floating point; 0 outside the endless state.
    static std::int32_t EndlessChapterCount(std::int32_t currentLevel, std::int32_t lastLevel);

private:
    std::vector<Scheme::ChapterData> endless_;
    std::vector<const Scheme::ChapterData*> all_;
};

}  // namespace Game::Feature::Adventure
