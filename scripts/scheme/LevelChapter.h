#pragma once
// A bare list of levels as one record; only its JSON form is used.

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LevelData.h"

namespace Scheme {

struct LevelChapter {
    VardixGames::Json::List<LevelData> levels;

    VARDIX_JSON_RECORD(LevelChapter, levels)
};

}  // namespace Scheme
