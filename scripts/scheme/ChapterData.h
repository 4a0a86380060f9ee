#pragma once
// One chapter file: its number, the word-assistance switch and its levels.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LevelData.h"

namespace Scheme {

struct ChapterData {
    std::int32_t chapterId = 0;
    bool wordScenarioAssistance = false;
    VardixGames::Json::List<LevelData> levels;

    bool operator==(const ChapterData&) const = default;

    VARDIX_JSON_RECORD(ChapterData, chapterId, wordScenarioAssistance, levels)
};

}  // namespace Scheme
