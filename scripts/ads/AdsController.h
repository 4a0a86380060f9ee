#pragma once
// The one gate for full-screen ads: decides whether an interstitial may show now (the player's
// progress, the time since the last one, one-shot vetoes), shows rewarded ads for the reward
// features and keeps the "ad is on screen" flag. Every request ends in exactly one of its
// callbacks, also when it is refused.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "scripts/ads/AdContext.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/stats/AdDataType.h"

namespace Game {

class AdsController {
public:
    AdsController() = delete;

    // True when an interstitial started; the callback (may be empty) runs once: on the tick after
    // the ad ends, or at once when the request is refused.
    static bool ShowInterstitial(AdContext context, const Engine::Action& finishCallback);

    // True when a rewarded ad started (or was granted at once by the debug setting).
    // `finishCallback` runs when the reward is earned, else `cancelCallback` (may be empty), at
    // once when no ad could be started: exactly one of them, once.
    static bool ShowRewarded(AdContext context, const Engine::Action& finishCallback,
                             const Engine::Action& cancelCallback);
    // CanShowRewarded, then ShowRewarded.
    static bool ShowRewardAd(AdContext context, const Engine::Action& finishCallback,
                             const Engine::Action& cancelCallback);
    // False, with the cancel run, while an ad is on screen or just ended.
    static bool CanShowRewarded(AdContext context, const Engine::Action& cancelCallback);
    // True, with the cancel run, while the pause delay since the last interstitial runs.
    static bool IsDelayConditionNotMet(const Engine::Action& cancelCallback);

    // The next interstitial request is skipped (a trip to the store or a browser is no break in play).
    static void NotShowAfterPause() { notShowAdAfterPause = true; }
    // While any locker is in, interstitials are skipped.
    static void LockAdShowing(const void* locker);
    static void UnlockAdShowing(const void* locker);
    static bool IsAdLocked() { return !adLockers.empty(); }

    static void ToggleWarnings() { showWarnings = !showWarnings; }
    static bool WarningsShown() { return showWarnings; }
    static void ShowingComplete() { isShowing = false; }
    static bool IsShowing() { return isShowing; }
    // "<type>:<context> <message>", while warnings are on.
    static void Warn(Tav::AdDataType type, AdContext context, const std::string& message);

    // The enumerator's name.
    static std::string ContextName(AdContext context);
    // What the ad network and the analytics receive for the context.
    static std::string PlacementText(AdContext context);
    // The profile's current level.
    static std::int32_t Level();
    // The "ads" configuration in force, its defaults before it is loaded.
    static const Scheme::AdsConfigData& Config();

    // Fresh state as at the start of a run (tests).
    static void Reset();

private:
    static void WhenInterstitialEnded(const Engine::Action& finishCallback);
    static std::int64_t TicksSinceLastInterstitial();

    static inline bool notShowAdAfterPause = false;
    static inline bool isShowing = false;
    static inline bool showWarnings = false;
    static inline std::vector<const void*>& adLockers = *new std::vector<const void*>;
};

}  // namespace Game
