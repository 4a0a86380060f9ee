#pragma once
// The ad network's settings ("Configs/applovin"): the SDK key and the placements. The shipped file
// carries no key; the real one comes from the deployment (see AdSdkKey).

#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/AppLovinPlacementData.h"

namespace Scheme {

struct AppLovinSettingsData {
    VardixGames::Json::NullableString sdkKey;
    VardixGames::Json::List<AppLovinPlacementData> placements = std::vector<AppLovinPlacementData>{};

    bool operator==(const AppLovinSettingsData&) const = default;

    VARDIX_JSON_RECORD(AppLovinSettingsData, sdkKey, placements)
};

}  // namespace Scheme
