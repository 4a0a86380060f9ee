#include "scripts/ads/AdsController.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "sdk/ads/Ads.h"

namespace Game {

namespace {

// The rewarded ad under way: the network reports the reward and the closing on one frame, in
// either order, so a closing without a reward waits a tick before it counts as a cancel.
struct RewardedRequest {
    Engine::Action finish;
    Engine::Action cancel;
    std::string placement;
    bool rewarded = false;
    bool hidden = false;
};

std::optional<RewardedRequest>& Pending() {
    static auto& pending = *new std::optional<RewardedRequest>;
    return pending;
}

void EndRewarded(bool earned) {
    auto& pending = Pending();
    if (!pending)
        return;
    const RewardedRequest request = std::move(*pending);
    pending.reset();
    const Engine::Action& callback = earned ? request.finish : request.cancel;
    if (callback.IsAlive())
        callback();
}

void CancelUnrewarded() {
    if (Pending() && !Pending()->rewarded)
        EndRewarded(false);
}

void OnRewardedLoaded(const std::string& adUnitId, const Sdk::AdInfo&) {
    if (Pending())
        Sdk::Ads::Current().ShowRewardedAd(adUnitId, Pending()->placement);
}

void OnRewardedLoadFailed(const std::string&, Sdk::AdErrorCode) {
    EndRewarded(false);
}

void OnRewardedDisplayFailed(const std::string&, Sdk::AdErrorCode, const Sdk::AdInfo&) {
    EndRewarded(false);
}

void OnRewardReceived(const std::string&, const Sdk::AdReward&, const Sdk::AdInfo&) {
    if (!Pending())
        return;
    Pending()->rewarded = true;
    if (Pending()->hidden)
        EndRewarded(true);
}

void OnRewardedHidden(const std::string&, const Sdk::AdInfo&) {
    if (!Pending())
        return;
    Pending()->hidden = true;
    if (Pending()->rewarded)
        EndRewarded(true);
    else
        VardixGames::Core::DelayedCall::Once(&CancelUnrewarded, Engine::TimeSpan::Zero);
}

}  // namespace

bool AdsController::ShowRewarded(AdContext context, const Engine::Action& finishCallback,
                                 const Engine::Action& cancelCallback) {
    if (Pending()) {
        Warn(Tav::AdDataType::Rewarded, context, "another rewarded ad is under way");
        if (cancelCallback.IsAlive())
            cancelCallback();
        return false;
    }
    Pending() = RewardedRequest{finishCallback, cancelCallback, ContextName(context)};
    Sdk::FullscreenAdEvents events;
    events.loaded = &OnRewardedLoaded;
    events.loadFailed = &OnRewardedLoadFailed;
    events.displayFailed = &OnRewardedDisplayFailed;
    events.hidden = &OnRewardedHidden;
    events.rewardReceived = &OnRewardReceived;
    auto& network = Sdk::Ads::Current();
    network.SetRewardedListener(events);
    if (network.IsRewardedAdReady(RewardedUnit))
        network.ShowRewardedAd(RewardedUnit, Pending()->placement);
    else
        network.LoadRewardedAd(RewardedUnit);
    return true;
}

void AdsController::Reset() {
    showWarnings = false;
    skipAfterPause = false;
    Pending().reset();
}

bool AdsController::ShowInterstitial(AdContext context, const Engine::Action& finishCallback) {
    Warn(Tav::AdDataType::Interstitial, context, "not ready or disabled");
    if (finishCallback.IsAlive()) {
        finishCallback();
    }
    return false;
}

void AdsController::Warn(Tav::AdDataType type, AdContext context, const std::string& message) {
    if (!showWarnings) {
        return;
    }
    const char* typeName = type == Tav::AdDataType::Banner         ? "Banner"
                           : type == Tav::AdDataType::Interstitial ? "Interstitial"
                                                                   : "Rewarded";
    Engine::Log::Warning(std::string(typeName) + ":" + ContextName(context) + " " + message);
}

std::string AdsController::ContextName(AdContext context) {
    switch (context) {
        case AdContext::GetTip:
            return "GetTip";
        case AdContext::ExtraLife:
            return "ExtraLife";
        case AdContext::DailyGift:
            return "DailyGift";
        case AdContext::LevelCompleted:
            return "LevelCompleted";
        case AdContext::LevelExit:
            return "LevelExit";
        case AdContext::Pause:
            return "Pause";
        case AdContext::GetCards:
            return "GetCards";
        case AdContext::RewardAppearedIcon:
            return "RewardAppearedIcon";
        case AdContext::AdSpin:
            return "AdSpin";
        case AdContext::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<int>(context));
}

}  // namespace Game
