#pragma once
// The ad network of a test: settings with one banner, interstitial and rewarded placement on
// units of known ids, and the facade started on them.

#include <cstdint>
#include <string>
#include <vector>

#include "scripts/scheme/AppLovinSettingsData.h"

namespace Engine {
class GameObject;
}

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
    // The banner strips the window's ad placeholders show now.
    static std::vector<const Engine::GameObject*> BannerStrips();
    // The buttons under `screen`, shown or hidden, whose rectangle on screen meets the banner
    // strip's (edges touching count), by name.
    static std::vector<std::string> ButtonsUnder(const Engine::GameObject& strip,
                                                 const Engine::GameObject& screen);
};

}  // namespace TestSupport
