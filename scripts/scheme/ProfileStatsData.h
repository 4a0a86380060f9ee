#pragma once
// What the statistics need about the player (store key "stats"): install time and version, the
// session counter, the random unique id and the words found by length.

#include <cstdint>

#include "engine/app/Clock.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ProfileStatsData {
    // A stored record that lacks these takes the time and version of the load that reads it.
    Engine::DateTime installTime = Engine::Clock::UtcNow();
    VardixGames::Json::NullableString installVersion = Engine::SystemInfo::Current().version;
    std::int32_t sessionId = 0;
    VardixGames::Json::NullableString uniqueHash;
    VardixGames::Json::IntMap<std::int32_t> numberOfFoundWordsByLength =
        Engine::OrderedMap<std::int32_t, std::int32_t>{};

    bool operator==(const ProfileStatsData&) const = default;

    VARDIX_JSON_RECORD(ProfileStatsData, installTime, installVersion, sessionId, uniqueHash,
                       numberOfFoundWordsByLength)
};

}  // namespace Scheme
