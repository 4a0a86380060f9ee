#pragma once
// A word definition from the game server.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ResponseData {
    VardixGames::Json::NullableString word;
    VardixGames::Json::NullableString definition;

    bool operator==(const ResponseData&) const = default;

    VARDIX_JSON_RECORD(ResponseData, word, definition)
};

}  // namespace Scheme
