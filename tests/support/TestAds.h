#pragma once
// The ad network of a test: settings with one banner, interstitial and rewarded placement on
// units of known ids, and the facade started on them.

#include <cstdint>

#include "scripts/scheme/AppLovinSettingsData.h"

namespace TestSupport {

class TestAds {
public:
    TestAds() = delete;

    static constexpr const char* BannerUnit = "test-banner";
    static constexpr const char* InterstitialUnit = "test-interstitial";
    static constexpr const char* RewardedUnit = "test-rewarded";

    static Scheme::AppLovinSettingsData Settings();
    // The network answers ready on the next frame; the units load on the frame after.
    static void Start();
    // Banners show from that current level on.
    static void BannersFrom(std::int32_t level);
};

}  // namespace TestSupport
