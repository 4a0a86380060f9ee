/*
 * Starts the ad network and, when it reports ready, tells the waiting caller and sets up the
 * banner, interstitial and rewarded controllers. The settings and switches are static state that
 * the controllers read back through this class. Init has to come first: until the ready event sets
 * isInited, banners and interstitials are refused.
 */
#include "scripts/ads/AppLovin.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/ads/AppLovinInterstitialController.h"
#include "scripts/ads/AppLovinRewardedController.h"
#include "scripts/scheme/AdSdkKey.h"
#include "sdk/ads/Ads.h"

namespace Game {

void AppLovin::Init(const Scheme::AppLovinSettingsData& newSettings, const Engine::Action& readyCallback) {
    Sdk::AdNetwork& network = Sdk::Ads::Current();
    // With the network already up, the new settings are not taken over; the ones stored before
    // stay.
    if (network.IsInitialized()) {
        if (readyCallback.IsAlive())
            readyCallback();
        return;
    }
    callback = readyCallback;
    settings.emplace(newSettings);
    // Set before Initialize, so the ready event cannot come without a listener. The settings are
    // stored earlier still, because banner creation reads them in that event.
    network.SetInitializedListener(&AppLovin::WhenMaxSdkReady);
    // The key is a deployment secret: it goes to the network and nowhere else.
    if (std::optional<std::string> key = Scheme::AdSdkKey::Resolve(*settings))
        network.SetSdkKey(*key);
    else
        Engine::Log::Warning("The ad network starts without an SDK key");
    network.Initialize(settings->GetAdUnits());
}

void AppLovin::WhenMaxSdkReady(const Sdk::AdNetworkConfiguration& configuration) {
    if (isInited)
        return;
    Engine::Log::Message("Applovin SDK ready!");
    isInited = true;
    countryCode = configuration.countryCode;
    const Engine::Action ready = callback;
    callback = {};
    // The preloader that asked may be gone when a late ready comes.
    if (ready.IsAlive())
        ready();
    // The callback above runs before the banners are created, so a banner asked for inside it is
    // not found by name.
    AppLovinBannerController::Init();
    AppLovinInterstitialController::Init();
    AppLovinRewardedController::Init();
}

void AppLovin::ShowMediationDebugger() {
    Sdk::Ads::Current().ShowMediationDebugger();
}

void AppLovin::SetMuted(bool value) {
    Sdk::Ads::Current().SetMuted(value);
}

const Scheme::AppLovinSettingsData& AppLovin::Settings() {
    static const auto& none = *new Scheme::AppLovinSettingsData;
    return settings ? *settings : none;
}

bool AppLovin::IsMuted() {
    return Sdk::Ads::Current().IsMuted();
}

void AppLovin::SetDisabled(bool value) {
    disabled = value;
    // Turning ads back on shows no banner by itself; a screen has to ask again.
    if (value)
        AppLovinBannerController::HideAll();
}

std::int32_t AppLovin::ConvertRevenueToInt(double revenue) {
    const double micros = std::nearbyint(revenue * 1'000'000.0);
    // NaN would fail both range checks below, and converting it is undefined, so it becomes 0.
    // Otherwise 0.0123 gives 12300, while 3000 gives 3,000,000,000 and is clamped to
    // 2,147,483,647.
    if (std::isnan(micros))
        return 0;
    if (micros >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (micros <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(micros);
}

void AppLovin::Reset() {
    isInited = false;
    disabled = false;
    callback = {};
    settings.reset();
    countryCode.clear();
    AppLovinBannerController::Reset();
    AppLovinInterstitialController::Reset();
    AppLovinRewardedController::Reset();
}

}  // namespace Game
