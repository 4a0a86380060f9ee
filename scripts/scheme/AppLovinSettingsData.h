#pragma once
// The ad network's settings ("Configs/applovin"): the SDK key and the placements. The shipped file
// carries no key; the real one comes from the deployment (see AdSdkKey).

#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/AppLovinPlacementData.h"

namespace Scheme {

struct AppLovinSettingsData {
    VardixGames::Json::NullableString sdkKey;
    VardixGames::Json::List<AppLovinPlacementData> placements = std::vector<AppLovinPlacementData>{};

    // The ad unit ids of every placement that has one for the current platform, in list order.
    std::vector<std::string> GetAdUnits() const {
        std::vector<std::string> units;
        if (placements) {
            for (const AppLovinPlacementData& placement : *placements) {
                if (const std::string* id = placement.TryGetAdUnitId())
                    units.push_back(*id);
            }
        }
        return units;
    }

    bool operator==(const AppLovinSettingsData&) const = default;

    VARDIX_JSON_RECORD(AppLovinSettingsData, sdkKey, placements)
};

}  // namespace Scheme
