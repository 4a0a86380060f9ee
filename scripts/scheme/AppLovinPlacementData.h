#pragma once
// One ad placement: its name, the controller that takes it, a banner's position and the ad unit
// id per platform.

#include <string>

#include "libs/devices/PlatformUtils.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/PlacementPosition.h"
#include "scripts/scheme/PlacementType.h"

namespace Scheme {

struct AppLovinPlacementData {
    VardixGames::Json::NullableString name;
    PlacementType type = PlacementType::Banner;
    PlacementPosition position = PlacementPosition::TopLeft;
    VardixGames::Json::StringMap<std::string> adUnitIds = Engine::OrderedMap<std::string, std::string>{};

    // The banner position, BottomCenter for a number outside the enumeration.
    PlacementPosition GetBannerPosition() const {
        auto value = static_cast<std::int32_t>(position);
        return value >= 0 && value <= 8 ? position : PlacementPosition::BottomCenter;
    }

    // The ad unit id of the current platform; a placement without one is ignored everywhere.
    const std::string* TryGetAdUnitId() const {
        return adUnitIds ? adUnitIds->find(VardixGames::Core::PlatformUtils::GetName()) : nullptr;
    }

    bool operator==(const AppLovinPlacementData&) const = default;

    VARDIX_JSON_RECORD(AppLovinPlacementData, name, type, position, adUnitIds)
};

}  // namespace Scheme
