#pragma once
// What the player has done once (store key "Tutorials"): tutorials, one-off gifts, the rate-us
// prompt and offers shown at a level, by name in the order done.

#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct TutorialProgressData {
    VardixGames::Json::List<std::string> Completed = std::vector<std::string>{};

    bool operator==(const TutorialProgressData&) const = default;

    VARDIX_JSON_RECORD(TutorialProgressData, Completed)
};

}  // namespace Scheme
