#pragma once
// Chapters of bare level lists as one record; only its JSON form is used.

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LevelChapter.h"

namespace Scheme {

struct LevelsData {
    VardixGames::Json::List<LevelChapter> chapters;

    VARDIX_JSON_RECORD(LevelsData, chapters)
};

}  // namespace Scheme
