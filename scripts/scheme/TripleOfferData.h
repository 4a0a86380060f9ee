#pragma once
// The "triple_offer" configuration: the weekday it comes back, its first level and its timing.

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Game {

struct TripleOfferData : Scheme::VersionedConfig {
    VardixGames::Json::NullableString dayOfWeek = std::string("monday");
    std::int32_t firstShowLevel = 22;
    std::int32_t activeSeconds = 86400;
    std::int32_t daysToReset = 3;

    // "sunday" to "saturday", matched exactly; any other text (a capital, an abbreviation) is Monday.
    Engine::DayOfWeek GetDayOfWeek() const;

    bool operator==(const TripleOfferData&) const = default;

    VARDIX_JSON_RECORD(TripleOfferData, dayOfWeek, firstShowLevel, activeSeconds, daysToReset, version)
};

}  // namespace Game
