#pragma once
// A list of chapters as one record; only its JSON form is used.

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/ChapterData.h"

namespace Scheme {

struct ChaptersData {
    VardixGames::Json::List<ChapterData> chapters;

    VARDIX_JSON_RECORD(ChaptersData, chapters)
};

}  // namespace Scheme
