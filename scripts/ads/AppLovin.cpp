#include "scripts/ads/AppLovin.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/scheme/AdSdkKey.h"
#include "sdk/ads/Ads.h"

namespace Game {

namespace {

// Every placement's unit for this platform, in list order.
std::vector<std::string> AdUnits(const Scheme::AppLovinSettingsData& settings) {
    std::vector<std::string> units;
    for (const Scheme::AppLovinPlacementData& placement : *settings.placements) {
        if (const std::string* id = placement.adUnitIds->find("android"))
            units.push_back(*id);
    }
    return units;
}

}  // namespace

void AppLovin::Init(const Scheme::AppLovinSettingsData& settings, const Engine::Action& callback) {
    Sdk::AdNetwork& network = Sdk::Ads::Current();
    if (network.IsInitialized()) {
        isInited = true;
        callback();
        return;
    }
    network.SetInitializedListener(
        Sdk::AdNetwork::InitializedEvent([callback](const Sdk::AdNetworkConfiguration&) {
            if (isInited)
                return;
            isInited = true;
            // The preloader that asked may be gone when a late ready comes.
            if (callback.IsAlive())
                callback();
        }));
    std::optional<std::string> key = Scheme::AdSdkKey::Resolve(settings);
    if (key)
        network.SetSdkKey(*key);
    else
        Engine::Log::Warning("The ad network starts without an SDK key");
    network.Initialize(AdUnits(settings));
}

void AppLovin::SetDisabled(bool value) {
    disabled = value;
    if (value)
        AppLovinBannerController::HideAll();
}

void AppLovin::Reset() {
    isInited = false;
    muted = false;
    disabled = false;
}

}  // namespace Game
