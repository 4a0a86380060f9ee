#pragma once
// Rewarded ads: the "rewarded" placements load in the background and show on request, also while
// ads are disabled. The first of reward, closing and display failure decides the show: a reward
// counts only when it comes before the ad is closed, and at most once.

#include <string>

#include "engine/base/Delegate.h"
#include "libs/core/Signal.h"

namespace Game {

class AppLovinRewardedController {
public:
    AppLovinRewardedController() = delete;

    static inline VardixGames::Core::Signal<>& onComplete = *new VardixGames::Core::Signal<>;
    static inline VardixGames::Core::Signal<>& onCanceled = *new VardixGames::Core::Signal<>;
    static inline VardixGames::Core::Signal<>& onShown = *new VardixGames::Core::Signal<>;

    static void Init();
    // False before the network is ready, when the ad is not loaded, or while a show is still
    // undecided (its handlers stay); else exactly one of the handlers runs once.
    static bool Show(const std::string& rewardedName, const Engine::Action& completeHandler,
                     const Engine::Action& cancelHandler, const std::string& context);
    static bool IsReady(const std::string& rewardedName, std::string& adUnitId);
    static std::string GetPlacementName(const std::string& adUnitId);
    // A show started and not yet decided.
    static bool IsShowing() { return showing; }

    // No units, no handlers (tests).
    static void Reset();

private:
    friend struct RewardedDecision;
    static inline bool showing = false;
};

}  // namespace Game
