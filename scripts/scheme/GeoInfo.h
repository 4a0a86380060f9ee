#pragma once
// The country the game server finds for the player.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct GeoInfo {
    VardixGames::Json::NullableString country;

    bool operator==(const GeoInfo&) const = default;

    VARDIX_JSON_RECORD(GeoInfo, country)
};

}  // namespace Scheme
