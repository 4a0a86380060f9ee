#pragma once
// The "replacements" configuration: levels, keyed by their number in decimal, that take the place
// of the loaded levels with that number.

#include <functional>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"

namespace Scheme {

struct LevelReplacementData : VersionedConfig {
    VardixGames::Json::StringMap<LevelData> levelsRu;
    VardixGames::Json::StringMap<LevelData> levelsEn;

    // The replacements of the profile language.
    const VardixGames::Json::StringMap<LevelData>& GetLevels() const;
    // Puts the replacement in the place of every level of the chapters whose number is a key; the
    // replacement keeps its own `level`. A null or empty map changes nothing.
    void ReplaceLevels(std::vector<ChapterData>& chapters) const;
    // The same on the chapters `chapters` gives, asked for only when there is a replacement to put
    // in (chapters read on demand stay unread); a null answer changes nothing.
    void ReplaceLevels(const std::function<std::vector<ChapterData>*()>& chapters) const;

    bool operator==(const LevelReplacementData&) const = default;

    VARDIX_JSON_RECORD(LevelReplacementData, levelsRu, levelsEn, version)
};

}  // namespace Scheme
