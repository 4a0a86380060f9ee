#include "scripts/scheme/ChapterData.h"

#include <algorithm>
#include <utility>

#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

LevelData* ChapterData::GetLevel(std::int32_t levelNumber) {
    return const_cast<LevelData*>(std::as_const(*this).GetLevel(levelNumber));
}

const LevelData* ChapterData::GetLevel(std::int32_t levelNumber) const {
    if (!levels) {
        return nullptr;
    }
    auto found = std::find_if(levels->begin(), levels->end(),
                              [levelNumber](const LevelData& level) { return level.level == levelNumber; });
    return found == levels->end() ? nullptr : &*found;
}

std::string ChapterData::GetLevelsRange() const {
    if (!levels || levels->empty()) {
        return "";
    }
    auto [first, last] =
        std::minmax_element(levels->begin(), levels->end(),
                            [](const LevelData& a, const LevelData& b) { return a.level < b.level; });
    return std::to_string(first->level) + " - " + std::to_string(last->level);
}

std::string ChapterData::GetBackgroundSpritePath() const {
    std::string path = "UI/Adventure/ChaptersSprite/chapter_" + std::to_string(chapterId);
    if (chapterId < 3) {
        path += "_" + SchemeContext::Language();
    }
    return path;
}

bool ChapterData::IsChapterFullComplete() const {
    if (!levels) {
        return true;
    }
    return std::all_of(levels->begin(), levels->end(),
                       [](const LevelData& level) { return SchemeContext::LevelStars(level.level) > 2; });
}

std::string ChapterData::GetLocationNameKey() const {
    return "#chapter_" + std::to_string(chapterId);
}

}  // namespace Scheme
