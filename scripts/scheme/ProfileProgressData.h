#pragma once
// The player's rating (store key "progress"): the total and the points of the last five weeks in
// which points were earned, the current week last.

#include <cstdint>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ProfileProgressData {
    std::int32_t rating = 0;
    VardixGames::Json::List<std::int32_t> weeklyRating = std::vector<std::int32_t>{};
    std::int32_t lastRatingWeek = -1;

    bool operator==(const ProfileProgressData&) const = default;

    VARDIX_JSON_RECORD(ProfileProgressData, rating, weeklyRating, lastRatingWeek)
};

}  // namespace Scheme
