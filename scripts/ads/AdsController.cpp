/*
 * Decides whether a full-screen ad may start, hands accepted requests to the AppLovin controllers
 * and passes the outcome back to the caller. An interstitial goes through a chain of refusals,
 * from the application's start to the player's level and the pause delay; a rewarded ad skips
 * those rules. Both set isShowing once an ad has started, and a delayed call clears it after the
 * ad ends. The end of an interstitial also restarts the time that the pause delay is measured
 * from.
 */
#include "scripts/ads/AdsController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/app/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "scripts/ads/AdsPlayer.h"
#include "scripts/ads/AppLovinInterstitialController.h"
#include "scripts/ads/AppLovinRewardedController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"

namespace Game {

namespace {

using VardixGames::Core::DelayedCall;

constexpr const char* InterstitialPlacement = "interstitial";
constexpr const char* RewardedPlacement = "rewarded";
// isShowing is cleared this long after an ad ends, so a finish callback that asks for an
// interstitial on the next tick is refused.
const Engine::TimeSpan ShowingCooldown = Engine::TimeSpan::FromSeconds(3);

// Whole ticks of 100 ns, so that intervals compare exactly as date-times would.
std::int64_t BootTicks() {
    return std::llround(Engine::Clock::BootSeconds() * 1e7);
}

// When the last interstitial ended, on the boot-time clock; the first use of the gate counts as one.
std::optional<std::int64_t>& LastInterstitialTime() {
    static auto& time = *new std::optional<std::int64_t>;
    return time;
}

void RunIfAlive(const Engine::Action& action) {
    if (action.IsAlive())
        action();
}

void ShowingCompleteLater() {
    DelayedCall::Once(&AdsController::ShowingComplete, ShowingCooldown);
}

}  // namespace

std::int64_t AdsController::TicksSinceLastInterstitial() {
    // The first call stores the current time, so it returns about zero and the delay starts there,
    // not at boot.
    std::optional<std::int64_t>& last = LastInterstitialTime();
    if (!last)
        last = BootTicks();
    return BootTicks() - *last;
}

const Scheme::AdsConfigData& AdsController::Config() {
    static const auto& defaults = *new Scheme::AdsConfigData;
    return Cfg::ads ? *Cfg::ads : defaults;
}

std::int32_t AdsController::Level() {
    return AdsPlayer::CurrentLevel();
}

bool AdsController::ShowInterstitial(AdContext context, const Engine::Action& finishCallback) {
    TicksSinceLastInterstitial();  // the pause delay also counts from the first use
    // Each refusal below goes through here, which keeps the promise that the callback runs once;
    // an empty message refuses without a warning.
    const auto refuse = [&](AdContext warnContext, const std::string& message) {
        if (!message.empty())
            Warn(Tav::AdDataType::Interstitial, warnContext, message);
        RunIfAlive(finishCallback);
        return false;
    };
    if (!Application::isStarted)
        return refuse(context, "");
    // The one-shot veto is spent here in any context, even when a locker alone would have refused.
    // A request before the application has started returns earlier and leaves it set.
    if (notShowAdAfterPause || IsAdLocked()) {
        notShowAdAfterPause = false;
        return refuse(context, "ad skipped after link open or in specific window");
    }
    if (isShowing)
        return refuse(context, "ad already showing");
    const Scheme::InterstitialConfigData rules = Config().GetInterstitial();
    const std::int32_t level = Level();
    // The limit itself is refused too: with firstLevel 5, level 5 gets no ad and level 6 passes.
    if (level <= rules.firstLevel)
        return refuse(context, Engine::Format("level less than {0}", rules.firstLevel));
    // Between the two limits a completed level brings an ad on odd levels alone: with firstLevel 5
    // and secondLevel 10, levels 7 and 9 pass, 6, 8 and 10 are refused, and from 11 on parity no
    // longer counts.
    if (context == AdContext::LevelCompleted && level <= rules.secondLevel && level % 2 == 0)
        return refuse(AdContext::LevelCompleted, Engine::Format("level less than {0}", rules.secondLevel));
    if (context == AdContext::Pause) {
        if (level <= rules.secondLevel)
            return refuse(context, Engine::Format("level less than {0}", rules.secondLevel));
        // The callback is left empty because refuse runs finishCallback; passing it here as well
        // would run it twice.
        if (IsDelayConditionNotMet({}))
            return refuse(context, "pause ad delay not elapsed");
    }
    // Captured by value, as the ad can end after this call has returned and the reference may be
    // gone.
    const Engine::Action onEnd([finishCallback] { WhenInterstitialEnded(finishCallback); });
    // A false return means onEnd was not registered, so refuse is the one place that runs the
    // callback.
    if (!AppLovinInterstitialController::Show(InterstitialPlacement, onEnd, PlacementText(context)))
        return refuse(context, "not ready or disabled");
    isShowing = true;
    return true;
}

void AdsController::WhenInterstitialEnded(const Engine::Action& finishCallback) {
    // Counted from the end of the ad, so the time spent watching it does not shorten the delay.
    LastInterstitialTime() = BootTicks();
    if (finishCallback.IsAlive())
        DelayedCall::Once(finishCallback);
    ShowingCompleteLater();
}

bool AdsController::IsDelayConditionNotMet(const Engine::Action& cancelCallback) {
    // Widened to 64 bits before multiplying: a delay of 300 s is 3,000,000,000 ticks, beyond the
    // 32-bit range. A time exactly equal to the delay counts as elapsed.
    if (TicksSinceLastInterstitial() >= std::int64_t{Config().pauseAdDelay} * 10'000'000)
        return false;
    RunIfAlive(cancelCallback);
    return true;
}

bool AdsController::ShowRewarded(AdContext context, const Engine::Action& finishCallback,
                                 const Engine::Action& cancelCallback) {
    if (AdsPlayer::InstantReward()) {
        // No ad starts, so isShowing is left alone; the short delay lets the reward come after the
        // return, as with a real ad.
        if (finishCallback.IsAlive())
            DelayedCall::Once(finishCallback, Engine::TimeSpan::FromSeconds(0.05));
        return true;
    }
    if (AppLovinRewardedController::IsShowing()) {
        // A second request while one is undecided (a double tap) gets nothing and leaves the
        // showing ad's handlers alone.
        Warn(Tav::AdDataType::Rewarded, context, "ad already showing");
        RunIfAlive(cancelCallback);
        return false;
    }
    const Engine::Action onComplete([finishCallback] {
        if (finishCallback.IsAlive())
            DelayedCall::Once(finishCallback);
        ShowingCompleteLater();
    });
    const Engine::Action onCancel([cancelCallback] {
        ShowingCompleteLater();
        RunIfAlive(cancelCallback);
    });
    if (!AppLovinRewardedController::Show(RewardedPlacement, onComplete, onCancel, PlacementText(context))) {
        // The bare cancel instead of onCancel: no ad was up, so no clearing of the flag is
        // scheduled.
        RunIfAlive(cancelCallback);
        return false;
    }
    isShowing = true;
    return true;
}

bool AdsController::ShowRewardAd(AdContext context, const Engine::Action& finishCallback,
                                 const Engine::Action& cancelCallback) {
    // The && keeps the cancel single: when CanShowRewarded refuses, it has already run it and
    // ShowRewarded is not reached.
    return CanShowRewarded(context, cancelCallback) && ShowRewarded(context, finishCallback, cancelCallback);
}

bool AdsController::CanShowRewarded(AdContext context, const Engine::Action& cancelCallback) {
    if (!isShowing)
        return true;
    Warn(Tav::AdDataType::Rewarded, context, "ad already showing");
    RunIfAlive(cancelCallback);
    return false;
}

void AdsController::LockAdShowing(const void* locker) {
    // A locker is held once however often it locks, so one unlock releases it. The pointer is just
    // compared, never dereferenced.
    if (std::find(adLockers.begin(), adLockers.end(), locker) == adLockers.end())
        adLockers.push_back(locker);
}

void AdsController::UnlockAdShowing(const void* locker) {
    std::erase(adLockers, locker);
}

void AdsController::Warn(Tav::AdDataType type, AdContext context, const std::string& message) {
    if (!showWarnings)
        return;
    const char* typeName = type == Tav::AdDataType::Banner         ? "Banner"
                           : type == Tav::AdDataType::Interstitial ? "Interstitial"
                                                                   : "Rewarded";
    Engine::Log::Warning(Engine::Format("{0}:{1} {2}", typeName, ContextName(context), message));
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
    // Reached by a value outside the enumerators above, which then reads as its number.
    return std::to_string(static_cast<int>(context));
}

std::string AdsController::PlacementText(AdContext context) {
    switch (context) {
        case AdContext::DailyGift:
            return "daily_reward";
        case AdContext::LevelCompleted:
            return "common_level";
        case AdContext::LevelExit:
            return "common_level_exit";
        case AdContext::Pause:
            return "open_after_pause";
        case AdContext::GetCards:
            return "extra_card";
        case AdContext::RewardAppearedIcon:
            return "reward_appeared_icon";
        default:
            return ContextName(context);  // the other texts read as the enumerator's name
    }
}

void AdsController::Reset() {
    notShowAdAfterPause = false;
    isShowing = false;
    showWarnings = false;
    adLockers.clear();
    LastInterstitialTime().reset();
}

}  // namespace Game
