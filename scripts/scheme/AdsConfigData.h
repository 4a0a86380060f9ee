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

    // The rules in force: a file that gives null for a block gets that block's defaults.
    BannerConfigData GetBanner() const { return banner.value_or(BannerConfigData{}); }
    InterstitialConfigData GetInterstitial() const { return interstitial.value_or(InterstitialConfigData{}); }

    bool operator==(const AdsConfigData&) const = default;

    VARDIX_JSON_RECORD(AdsConfigData, pauseAdDelay, banner, interstitial, version)
};

}  // namespace Scheme
