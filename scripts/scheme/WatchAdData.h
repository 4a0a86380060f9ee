#pragma once
// A level and items for watching an ad; only its JSON form exists.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct WatchAdData {
    std::int32_t level = 30;
    VardixGames::Json::StringMap<std::int32_t> items = Engine::OrderedMap<std::string, std::int32_t>{};

    bool operator==(const WatchAdData&) const = default;

    VARDIX_JSON_RECORD(WatchAdData, level, items)
};

}  // namespace Scheme
