#include "scripts/feature/adventure/ChaptersToShow.h"

#include <cmath>

#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"

namespace Game::Feature::Adventure {

namespace {

// The last level and the id of the last chapter that has levels.
struct LastChapter {
    std::int32_t level = 0;
    std::int32_t id = 0;
};

LastChapter FindLast(const std::vector<const Scheme::ChapterData*>& chapters) {
    for (auto it = chapters.rbegin(); it != chapters.rend(); ++it)
        if ((*it)->levels && !(*it)->levels->empty())
            return {(*it)->levels->back().level, (*it)->chapterId};
    return {};
}

}  // namespace

std::int32_t ChaptersToShow::EndlessChapterCount(std::int32_t currentLevel, std::int32_t lastLevel) {
    if (currentLevel <= lastLevel)
        return 0;
    return static_cast<std::int32_t>(
        std::ceil(static_cast<double>(currentLevel - lastLevel) / static_cast<double>(EndlessChapterLevels)));
}

ChaptersToShow::ChaptersToShow() {
    LevelsManager& manager = LevelsManager::Instance();
    all_ = manager.Chapters();
    if (!manager.IsItEndlessChaptersState())
        return;
    const LastChapter last = FindLast(all_);
    const std::int32_t count = EndlessChapterCount(Profile::levels->CurrentLevel(), last.level);
    endless_.resize(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        Scheme::ChapterData& chapter = endless_[static_cast<std::size_t>(i)];
        chapter.chapterId = last.id + 1;
        chapter.levels.emplace();
        chapter.levels->reserve(EndlessChapterLevels);
        for (std::int32_t j = 1; j <= EndlessChapterLevels; ++j)
            if (auto level = manager.GetLevel(last.level + EndlessChapterLevels * i + j))
                chapter.levels->push_back(std::move(*level));
    }
    for (const Scheme::ChapterData& chapter : endless_)
        all_.push_back(&chapter);
}

}  // namespace Game::Feature::Adventure
