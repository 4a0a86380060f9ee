#pragma once
// Interstitials: the "interstitial" placements load in the background, show on request, load
// again after every show and retry a failed load with a growing pause.

#include <string>

#include "engine/base/Delegate.h"
#include "libs/core/Signal.h"

namespace Game {

class AppLovinInterstitialController {
public:
    AppLovinInterstitialController() = delete;

    static inline VardixGames::Core::Signal<>& onShown = *new VardixGames::Core::Signal<>;
    // The ad closed or failed to display.
    static inline VardixGames::Core::Signal<>& onEnd = *new VardixGames::Core::Signal<>;

    static void Init();
    // False while ads are disabled, before the network is ready or when the ad is not loaded;
    // else `endCallback` runs once when the ad ends. `context` is the placement text.
    static bool Show(const std::string& interstitialName, const Engine::Action& endCallback,
                     const std::string& context);
    // The name is known and its ad loaded; gives back the unit.
    static bool IsReady(const std::string& interstitialName, std::string& adUnitId);
    static std::string GetPlacementName(const std::string& adUnitId);

    // No units, no handlers (tests).
    static void Reset();
};

}  // namespace Game
