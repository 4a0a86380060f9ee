#include "tests/support/TestAds.h"

#include "scripts/ads/AppLovin.h"
#include "scripts/core/Cfg.h"
#include "scripts/scheme/AdsConfigData.h"

namespace TestSupport {

namespace {

Scheme::AppLovinPlacementData Placement(const char* name, Scheme::PlacementType type, const char* unit) {
    Scheme::AppLovinPlacementData placement;
    placement.name = name;
    placement.type = type;
    placement.position = Scheme::PlacementPosition::BottomCenter;
    placement.adUnitIds->set("android", unit);
    return placement;
}

}  // namespace

Scheme::AppLovinSettingsData TestAds::Settings() {
    Scheme::AppLovinSettingsData settings;
    settings.placements->push_back(Placement("bottomBanner", Scheme::PlacementType::Banner, BannerUnit));
    settings.placements->push_back(
        Placement("interstitial", Scheme::PlacementType::Interstitial, InterstitialUnit));
    settings.placements->push_back(Placement("rewarded", Scheme::PlacementType::Rewarded, RewardedUnit));
    return settings;
}

void TestAds::Start() {
    Game::AppLovin::Init(Settings(), {});
}

void TestAds::BannersFrom(std::int32_t level) {
    if (!Game::Cfg::ads)
        Game::Cfg::ads.emplace();
    if (!Game::Cfg::ads->banner)
        Game::Cfg::ads->banner.emplace();
    Game::Cfg::ads->banner->minLevel = level;
}

}  // namespace TestSupport
