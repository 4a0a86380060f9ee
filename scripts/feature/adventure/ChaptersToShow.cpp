/*
 * Works out which chapters the map lists and makes the endless ones on demand. The constructor
 * fixes the count and the last shipped level, and Chapter numbers the endless levels on from
 * there.
 */
#include "scripts/feature/adventure/ChaptersToShow.h"

#include <cmath>

#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"

namespace Game::Feature::Adventure {

std::int32_t ChaptersToShow::EndlessChapterCount(std::int32_t currentLevel, std::int32_t lastLevel) {
    // At last level 150, current levels 151 to 250 give one chapter and 251 gives two.
    if (currentLevel <= lastLevel)
        return 0;
    return static_cast<std::int32_t>(
        std::ceil(static_cast<double>(currentLevel - lastLevel) / static_cast<double>(EndlessChapterLevels)));
}

ChaptersToShow::ChaptersToShow() {
    LevelsManager& manager = LevelsManager::Instance();
    shipped_ = manager.Chapters();
    if (!manager.IsItEndlessChaptersState())
        return;
    // Walks back past chapters without levels. If none has any, both values stay 0 and endless
    // numbering starts at 1.
    for (auto it = shipped_.rbegin(); it != shipped_.rend(); ++it)
        if ((*it)->levels && !(*it)->levels->empty()) {
            lastLevel_ = (*it)->levels->back().level;
            lastId_ = (*it)->chapterId;
            break;
        }
    endless_.resize(
        static_cast<std::size_t>(EndlessChapterCount(Profile::levels->CurrentLevel(), lastLevel_)));
}

const Scheme::ChapterData& ChaptersToShow::Chapter(std::size_t index) const {
    if (index < shipped_.size())
        return *shipped_[index];
    const std::size_t i = index - shipped_.size();
    // An index from Count() on makes at() throw.
    std::optional<Scheme::ChapterData>& chapter = endless_.at(i);
    if (!chapter) {
        chapter.emplace();
        chapter->chapterId = lastId_ + 1;
        chapter->levels.emplace();
        chapter->levels->reserve(EndlessChapterLevels);
        // With last level 150, the second endless chapter (i = 1) starts from 250 and holds levels
        // 251 to 350. Numbers without a level are skipped.
        const auto first = lastLevel_ + EndlessChapterLevels * static_cast<std::int32_t>(i);
        for (std::int32_t j = 1; j <= EndlessChapterLevels; ++j)
            if (auto level = LevelsManager::Instance().GetLevel(first + j))
                chapter->levels->push_back(std::move(*level));
    }
    return *chapter;
}

// Entries keep this pointer, so the object must not move while they are in use.
std::vector<ChaptersToShow::Entry> ChaptersToShow::Entries() const {
    std::vector<Entry> entries(Count());
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {this, i};
    return entries;
}

}  // namespace Game::Feature::Adventure
