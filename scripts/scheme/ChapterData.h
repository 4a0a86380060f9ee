#pragma once
// One chapter file: its number, the word-assistance switch and its levels, with what the screens
// ask of a chapter (its levels, name, picture and completion).

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LevelData.h"

namespace Scheme {

struct ChapterData {
    std::int32_t chapterId = 0;
    bool wordScenarioAssistance = false;
    VardixGames::Json::List<LevelData> levels;

    // The first level of the chapter with that number, or null.
    LevelData* GetLevel(std::int32_t levelNumber);
    const LevelData* GetLevel(std::int32_t levelNumber) const;
    // "first - last" by the smallest and the largest level number; empty without levels.
    std::string GetLevelsRange() const;
    // The first two chapters have one picture per language.
    std::string GetBackgroundSpritePath() const;
    // Every level holds more than 2 stars in the profile.
    bool IsChapterFullComplete() const;
    std::string GetLocationNameKey() const;
    // A copy with the same levels (records are values here, so the copy owns them).
    ChapterData Copy() const { return *this; }

    bool operator==(const ChapterData&) const = default;

    VARDIX_JSON_RECORD(ChapterData, chapterId, wordScenarioAssistance, levels)
};

}  // namespace Scheme
