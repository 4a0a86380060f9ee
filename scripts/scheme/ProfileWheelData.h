#pragma once
// The wheel of fortune's save record (store key "wheel"): the spin series and the sectors' levels.

#include <cstdint>
#include <vector>

#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ProfileWheelData {
    Engine::DateTime seriesDate;
    std::int32_t spinCount = 0;
    Engine::DateTime shownDate;
    VardixGames::Json::List<std::int32_t> slotsLevels = std::vector<std::int32_t>{};
    std::int32_t totalSpins = 0;
    std::int32_t totalAdSpins = 0;

    bool operator==(const ProfileWheelData&) const = default;

    VARDIX_JSON_RECORD(ProfileWheelData, seriesDate, spinCount, shownDate, slotsLevels, totalSpins,
                       totalAdSpins)
};

}  // namespace Scheme
