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

    static void ToggleWarnings() { showWarnings = !showWarnings; }
    // "<type>:<context> <message>", while warnings are on.
    static void Warn(Tav::AdDataType type, AdContext context, const std::string& message);

    static std::string ContextName(AdContext context);

    // Warnings off (tests).
    static void Reset() { showWarnings = false; }

private:
    static inline bool showWarnings = false;
};

}  // namespace Game
