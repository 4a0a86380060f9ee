#pragma once
// The analytics service's ids per platform; only its JSON form exists.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/DevToDevPlatformData.h"

namespace Scheme {

struct DevToDevData {
    VardixGames::Json::StringMap<DevToDevPlatformData> platforms =
        Engine::OrderedMap<std::string, DevToDevPlatformData>{};

    bool operator==(const DevToDevData&) const = default;

    VARDIX_JSON_RECORD(DevToDevData, platforms)
};

}  // namespace Scheme
