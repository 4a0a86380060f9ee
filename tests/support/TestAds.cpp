#include "tests/support/TestAds.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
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

struct ScreenRect {
    Engine::Vector2 min;
    Engine::Vector2 max;
};

ScreenRect RectOf(const Engine::GameObject& object) {
    ScreenRect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Engine::Vector2& corner : object.Transform().WorldCorners()) {
        rect.min = {std::min(rect.min.x, corner.x), std::min(rect.min.y, corner.y)};
        rect.max = {std::max(rect.max.x, corner.x), std::max(rect.max.y, corner.y)};
    }
    return rect;
}

bool Meet(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

std::vector<const Engine::GameObject*> TestAds::BannerStrips() {
    std::vector<const Engine::GameObject*> strips;
    if (const Engine::GameObject* overlay = Engine::Scene::Find("SimulatedAds")) {
        for (const Engine::GameObject* child : overlay->Children())
            if (child->ActiveInHierarchy() && child->Name().starts_with("AdBanner "))
                strips.push_back(child);
    }
    return strips;
}

std::vector<std::string> TestAds::ButtonsUnder(const Engine::GameObject& strip,
                                               const Engine::GameObject& screen) {
    const ScreenRect banner = RectOf(strip);
    std::vector<std::string> covered;
    for (const Engine::Button* button : screen.GetComponentsInChildren<Engine::Button>(true)) {
        if (Meet(banner, RectOf(button->Object())))
            covered.push_back(button->Object().Name());
    }
    return covered;
}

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
