/*
 * Keeps rewarded ads loading and turns the SDK's events into one result for each show. Init hangs
 * the handlers below on the SDK and starts the first loads. Show then sets the caller's two
 * handlers and the `showing` flag, and the first deciding event fires one signal and clears all
 * three. A unit's next load starts when its ad is hidden or fails to display, not when the reward
 * arrives.
 */
#include "scripts/ads/AppLovinRewardedController.h"

#include "engine/base/Log.h"
#include "scripts/ads/AdImpressionStats.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/ads/FullscreenAdUnits.h"
#include "sdk/ads/Ads.h"

namespace Game {

// Ends the undecided show with one of its signals; later events reach no handler.
struct RewardedDecision {
    // The handlers go after the signal has fired, so the hidden event that follows a reward fires
    // onCanceled with no handler left on it: a rewarded player is not also reported as cancelled.
    static void Decide(VardixGames::Core::Signal<>& signal) {
        AppLovinRewardedController::showing = false;
        signal.Fire();
        AppLovinRewardedController::onComplete.RemoveAll();
        AppLovinRewardedController::onCanceled.RemoveAll();
        AppLovinRewardedController::onShown.RemoveAll();
    }
};

namespace {

FullscreenAdUnits& Units() {
    // Made on first use and never destroyed, so an SDK callback during exit still finds it. The
    // loader asks for the current SDK at each load.
    static auto& units = *new FullscreenAdUnits(
        Scheme::PlacementType::Rewarded, "rewarded",
        [](const std::string& adUnitId) { Sdk::Ads::Current().LoadRewardedAd(adUnitId); });
    return units;
}

void OnLoaded(const std::string& adUnitId, const Sdk::AdInfo&) {
    Engine::Log::Message("Rewarded ad loaded");
    Units().WhenLoaded(adUnitId);
}

void OnLoadFailed(const std::string& adUnitId, Sdk::AdErrorCode) {
    Units().WhenLoadFailed(adUnitId);
}

void OnDisplayFailed(const std::string& adUnitId, Sdk::AdErrorCode code, const Sdk::AdInfo&) {
    Engine::Log::Message("Rewarded ad failed to display with error code: " +
                         std::string(Sdk::AdErrorCodeName(code)));
    // The next load is requested before the handlers run, so it does not depend on what they do.
    Units().Load(adUnitId);
    RewardedDecision::Decide(AppLovinRewardedController::onCanceled);
}

void OnDisplayed(const std::string& adUnitId, const Sdk::AdInfo& info) {
    Engine::Log::Message("Rewarded ad displayed");
    AdImpressionStats::SendShown(Tav::AdDataType::Rewarded, Units().GetPlacementName(adUnitId), info);
    AppLovinRewardedController::onShown.Fire();
}

void OnClicked(const std::string& adUnitId, const Sdk::AdInfo& info) {
    Engine::Log::Message("Rewarded ad clicked");
    AdImpressionStats::SendTap(Tav::AdDataType::Rewarded, Units().GetPlacementName(adUnitId), info);
}

void OnHidden(const std::string& adUnitId, const Sdk::AdInfo&) {
    Engine::Log::Message("Rewarded ad dismissed");
    Units().Load(adUnitId);
    // After a reward this reaches no handler; without one it is the cancel.
    RewardedDecision::Decide(AppLovinRewardedController::onCanceled);
}

void OnRewardReceived(const std::string&, const Sdk::AdReward&, const Sdk::AdInfo&) {
    Engine::Log::Message("Rewarded ad received reward");
    RewardedDecision::Decide(AppLovinRewardedController::onComplete);
}

void OnRevenuePaid(const std::string& adUnitId, const Sdk::AdInfo& info) {
    Engine::Log::Message("Rewarded ad revenue paid");
    AdImpressionStats::SendRevenue(Tav::AdDataType::Rewarded, Units().GetPlacementName(adUnitId), info);
}

}  // namespace

void AppLovinRewardedController::Init() {
    Sdk::FullscreenAdEvents events;
    events.loaded = &OnLoaded;
    events.loadFailed = &OnLoadFailed;
    events.displayFailed = &OnDisplayFailed;
    events.displayed = &OnDisplayed;
    events.clicked = &OnClicked;
    events.hidden = &OnHidden;
    events.rewardReceived = &OnRewardReceived;
    events.revenuePaid = &OnRevenuePaid;
    // The listener is set before the loads start, or their first results could be missed.
    Sdk::Ads::Current().SetRewardedListener(events);
    Units().Init();
}

bool AppLovinRewardedController::Show(const std::string& rewardedName, const Engine::Action& completeHandler,
                                      const Engine::Action& cancelHandler, const std::string& context) {
    // A second request (a double tap) must not strip the showing ad of its handlers.
    if (showing)
        return false;
    // Comes before the readiness check, so a refused request leaves no handlers behind.
    // Subscriptions to onShown made before this call go as well.
    onComplete.RemoveAll();
    onCanceled.RemoveAll();
    onShown.RemoveAll();
    std::string adUnitId;
    if (!AppLovin::isInited || !IsReady(rewardedName, adUnitId))
        return false;
    onComplete.Once(completeHandler);
    onCanceled.Once(cancelHandler);
    // Set before the SDK call: if a display failure were reported inside that call, Decide would
    // clear the flag, and setting it afterwards would block every later show.
    showing = true;
    Engine::Log::Message("Show rewarded " + adUnitId);
    Sdk::Ads::Current().ShowRewardedAd(adUnitId, context);
    return true;
}

bool AppLovinRewardedController::IsReady(const std::string& rewardedName, std::string& adUnitId) {
    const std::string* unit = Units().ReadyUnit(
        rewardedName, [](const std::string& id) { return Sdk::Ads::Current().IsRewardedAdReady(id); });
    // When no ad is ready the caller's `adUnitId` keeps its old value.
    if (unit)
        adUnitId = *unit;
    return unit != nullptr;
}

std::string AppLovinRewardedController::GetPlacementName(const std::string& adUnitId) {
    return Units().GetPlacementName(adUnitId);
}

void AppLovinRewardedController::Reset() {
    // An undecided show is dropped too: neither of its handlers will run.
    Units().Clear();
    showing = false;
    onComplete.RemoveAll();
    onCanceled.RemoveAll();
    onShown.RemoveAll();
}

}  // namespace Game
