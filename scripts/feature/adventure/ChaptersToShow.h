#pragma once
// The chapters the adventure map lists: the shipped chapters and, once the player is past their
// last level, endless chapters of 100 levels each up to the one holding the current level. An
// endless chapter takes its levels from the levels manager when it is first asked for, so a list
// of hundreds of them costs nothing until a card shows one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "scripts/scheme/ChapterData.h"

namespace Game::Feature::Adventure {

class ChaptersToShow {
public:
    static constexpr std::int32_t EndlessChapterLevels = 100;

    // One place in the list, as the map's list view holds it.
    struct Entry {
        const ChaptersToShow* chapters = nullptr;
        std::size_t index = 0;

        const Scheme::ChapterData& Chapter() const { return chapters->Chapter(index); }
    };

    // Reads the levels manager and the current level.
    ChaptersToShow();
    // Entries and cards point at it: moved, never copied.
    ChaptersToShow(const ChaptersToShow&) = delete;
    ChaptersToShow& operator=(const ChaptersToShow&) = delete;
    ChaptersToShow(ChaptersToShow&&) = default;
    ChaptersToShow& operator=(ChaptersToShow&&) = default;

    std::size_t Count() const { return shipped_.size() + endless_.size(); }
    std::size_t EndlessCount() const { return endless_.size(); }
    // The shipped ones are the levels manager's own; an endless one has the last shipped id + 1
    // and the levels GetLevel gives for its numbers.
    const Scheme::ChapterData& Chapter(std::size_t index) const;
    std::vector<Entry> Entries() const;

    // ceil((current - last) / 100) in floating point; 0 outside the endless state.
    static std::int32_t EndlessChapterCount(std::int32_t currentLevel, std::int32_t lastLevel);

private:
    std::vector<const Scheme::ChapterData*> shipped_;
    std::int32_t lastLevel_ = 0;
    std::int32_t lastId_ = 0;
    // Sized once, so the chapters made in it keep their places.
    mutable std::vector<std::optional<Scheme::ChapterData>> endless_;
};

}  // namespace Game::Feature::Adventure
