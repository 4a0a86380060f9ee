#pragma once
// When a bank pack may be shown: a level window and the packs that must not have been bought.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct PackRequirementsData {
    std::int32_t minLevel = 1;
    std::int32_t maxLevel = 999999;
    VardixGames::Json::NullableString openEvent;
    VardixGames::Json::NullableString period;
    VardixGames::Json::List<std::string> notBought;

    bool operator==(const PackRequirementsData&) const = default;

    VARDIX_JSON_RECORD(PackRequirementsData, minLevel, maxLevel, openEvent, period, notBought)
};

}  // namespace Scheme
