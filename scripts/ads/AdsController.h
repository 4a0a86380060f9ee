#pragma once
// The one gate for full-screen ads: whoever wants an interstitial asks here, and every request
// ends in exactly one call of its finish callback.

#include <string>

#include "engine/base/Delegate.h"
#include "scripts/ads/AdContext.h"
#include "scripts/stats/AdDataType.h"

namespace Game {

class AdsController {
public:
    AdsController() = delete;

    // True when an interstitial started; the callback (may be empty) runs once, at once when the
    // request is refused. Interstitials are not wired to the ad network, so every request is
    // refused.
    static bool ShowInterstitial(AdContext context, const Engine::Action& finishCallback);

    // Shows a rewarded ad; `finishCallback` runs when the player earned the reward, else
    // `cancelCallback` (may be empty) runs: exactly one of them, once. False (and the cancel run at
    // once) when no ad could be started, or while another rewarded ad is under way.
    static bool ShowRewarded(AdContext context, const Engine::Action& finishCallback,
                             const Engine::Action& cancelCallback);

    static void ToggleWarnings() { showWarnings = !showWarnings; }
    // "<type>:<context> <message>", while warnings are on.
    static void Warn(Tav::AdDataType type, AdContext context, const std::string& message);

    static std::string ContextName(AdContext context);

    // The ad unit of the rewarded ads.
    static constexpr const char* RewardedUnit = "rewarded";

    // The interstitial that the coming return from a pause would bring is skipped (a trip to the
    // store or a browser is no break in play).
    static void NotShowAfterPause() { skipAfterPause = true; }
    static inline bool skipAfterPause = false;

    // Warnings off, no rewarded ad under way, no skip (tests).
    static void Reset();

private:
    static inline bool showWarnings = false;
};

}  // namespace Game
