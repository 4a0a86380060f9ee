#pragma once
// The "ads" configuration: the pause interstitial delay and the banner and interstitial rules.

#include <cstdint>
#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/BannerConfigData.h"
#include "scripts/scheme/InterstitialConfigData.h"

namespace Scheme {

struct AdsConfigData : VersionedConfig {
    std::int32_t pauseAdDelay = 60;
    std::optional<BannerConfigData> banner = BannerConfigData{};
    std::optional<InterstitialConfigData> interstitial = InterstitialConfigData{};

    bool operator==(const AdsConfigData&) const = default;

    VARDIX_JSON_RECORD(AdsConfigData, pauseAdDelay, banner, interstitial, version)
};

}  // namespace Scheme
