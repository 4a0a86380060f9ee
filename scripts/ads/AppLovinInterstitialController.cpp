/*
 * Shows interstitials and turns the network's events into the game's. FullscreenAdUnits keeps the
 * ad units; the handlers here pass it the load results, report impressions and ask for the next ad
 * once one is over. Show stores the caller's end callback in onEnd, and End fires it after a
 * dismissal or a failed display. Init must run first, since it subscribes the handlers.
 */
#include "scripts/ads/AppLovinInterstitialController.h"

#include "engine/base/Log.h"
#include "scripts/ads/AdImpressionStats.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/ads/FullscreenAdUnits.h"
#include "sdk/ads/Ads.h"

namespace Game {

namespace {

FullscreenAdUnits& Units() {
    static auto& units = *new FullscreenAdUnits(
        Scheme::PlacementType::Interstitial, "interstitial",
        [](const std::string& adUnitId) { Sdk::Ads::Current().LoadInterstitial(adUnitId); });
    return units;
}

void End() {
    // Both lists are emptied after firing, so a handler that called Show at once would lose its
    // new callback; AdsController stays clear of this by queueing the finish callback for a later
    // tick.
    AppLovinInterstitialController::onEnd.Fire();
    AppLovinInterstitialController::onEnd.RemoveAll();
    AppLovinInterstitialController::onShown.RemoveAll();
}

void OnLoaded(const std::string& adUnitId, const Sdk::AdInfo&) {
    Engine::Log::Message("Interstitial loaded");
    Units().WhenLoaded(adUnitId);
}

void OnLoadFailed(const std::string& adUnitId, Sdk::AdErrorCode code) {
    Engine::Log::Message("Interstitial failed to load with error code: " +
                         std::string(Sdk::AdErrorCodeName(code)));
    Units().WhenLoadFailed(adUnitId);
}

void OnDisplayed(const std::string& adUnitId, const Sdk::AdInfo& info) {
    Engine::Log::Message("Interstitial shown");
    AdImpressionStats::SendShown(Tav::AdDataType::Interstitial, Units().GetPlacementName(adUnitId), info);
    AppLovinInterstitialController::onShown.Fire();
}

void OnClicked(const std::string& adUnitId, const Sdk::AdInfo& info) {
    Engine::Log::Message("Interstitial ad clicked");
    AdImpressionStats::SendTap(Tav::AdDataType::Interstitial, Units().GetPlacementName(adUnitId), info);
}

void OnDisplayFailed(const std::string& adUnitId, Sdk::AdErrorCode code, const Sdk::AdInfo&) {
    Engine::Log::Message("Interstitial failed to display with error code: " +
                         std::string(Sdk::AdErrorCodeName(code)));
    Units().Load(adUnitId);
    // A failed display counts as an end too, or the caller would go on waiting for its callback.
    End();
}

void OnHidden(const std::string& adUnitId, const Sdk::AdInfo&) {
    Engine::Log::Message("Interstitial dismissed");
    // The next load is asked for before the game's handlers run.
    Units().Load(adUnitId);
    End();
}

void OnRevenuePaid(const std::string& adUnitId, const Sdk::AdInfo& info) {
    Engine::Log::Message("Interstitial revenue paid");
    AdImpressionStats::SendRevenue(Tav::AdDataType::Interstitial, Units().GetPlacementName(adUnitId), info);
}

}  // namespace

void AppLovinInterstitialController::Init() {
    Sdk::FullscreenAdEvents events;
    events.loaded = &OnLoaded;
    events.loadFailed = &OnLoadFailed;
    events.displayFailed = &OnDisplayFailed;
    events.hidden = &OnHidden;
    events.revenuePaid = &OnRevenuePaid;
    events.displayed = &OnDisplayed;
    events.clicked = &OnClicked;
    // The listener goes in before the units are initialised, so no event they cause can come ahead
    // of it.
    Sdk::Ads::Current().SetInterstitialListener(events);
    Units().Init();
}

bool AppLovinInterstitialController::Show(const std::string& interstitialName,
                                          const Engine::Action& endCallback, const std::string& context) {
    // Cleared even when the show is then refused, so this must not be called while an interstitial
    // is up: its end callback would be lost. Handlers added to onShown before Show are dropped as
    // well.
    onEnd.RemoveAll();
    onShown.RemoveAll();
    std::string adUnitId;
    if (AppLovin::IsDisabled() || !AppLovin::isInited || !IsReady(interstitialName, adUnitId))
        return false;
    // Registered before the network call, in case the ad ends or fails during it.
    onEnd.Once(endCallback);
    Engine::Log::Message("Show interstitial " + adUnitId);
    Sdk::Ads::Current().ShowInterstitial(adUnitId, context);
    return true;
}

bool AppLovinInterstitialController::IsReady(const std::string& interstitialName, std::string& adUnitId) {
    const std::string* unit = Units().ReadyUnit(
        interstitialName, [](const std::string& id) { return Sdk::Ads::Current().IsInterstitialReady(id); });
    // With no unit ready, adUnitId keeps the value the caller gave it.
    if (unit)
        adUnitId = *unit;
    return unit != nullptr;
}

std::string AppLovinInterstitialController::GetPlacementName(const std::string& adUnitId) {
    return Units().GetPlacementName(adUnitId);
}

void AppLovinInterstitialController::Reset() {
    Units().Clear();
    onEnd.RemoveAll();
    onShown.RemoveAll();
}

}  // namespace Game
