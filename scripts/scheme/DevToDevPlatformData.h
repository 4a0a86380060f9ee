#pragma once
// The analytics service's application id and secret for one platform; only its JSON form exists.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct DevToDevPlatformData {
    VardixGames::Json::NullableString appId;
    VardixGames::Json::NullableString secret;

    bool operator==(const DevToDevPlatformData&) const = default;

    VARDIX_JSON_RECORD(DevToDevPlatformData, appId, secret)
};

}  // namespace Scheme
