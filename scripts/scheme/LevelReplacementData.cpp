#include "scripts/scheme/LevelReplacementData.h"

#include <string>

#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

const VardixGames::Json::StringMap<LevelData>& LevelReplacementData::GetLevels() const {
    return SchemeContext::ByLanguage(levelsRu, levelsEn, "[LevelReplacementData] No levels for ");
}

void LevelReplacementData::ReplaceLevels(std::vector<ChapterData>& chapters) const {
    ReplaceLevels([&chapters] { return &chapters; });
}

void LevelReplacementData::ReplaceLevels(const std::function<std::vector<ChapterData>*()>& chapters) const {
    const VardixGames::Json::StringMap<LevelData>& replacements = GetLevels();
    if (!replacements || replacements->empty()) {
        return;
    }
    std::vector<ChapterData>* target = chapters();
    if (!target) {
        return;
    }
    for (ChapterData& chapter : *target) {
        if (!chapter.levels) {
            continue;
        }
        for (LevelData& level : *chapter.levels) {
            if (const LevelData* replacement = replacements->find(std::to_string(level.level))) {
                level = *replacement;
            }
        }
    }
}

}  // namespace Scheme
