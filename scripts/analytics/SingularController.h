#pragma once
// Singular attribution: set up once under the application object, started on the next tick, then
// fed with ad impressions, ad revenue, level-ups and the menu tutorial's completion from the
// statistics bus. The profile's debug setting holds back the level-ups and the tutorial, never
// the ads.

#include "engine/scene/Weak.h"
#include "sdk/singular/SingularSdk.h"

namespace Engine {
class GameObject;
}

namespace Tav {
class AdRevenueEvent;
class AdShownEvent;
class TutorialCompletedEvent;
}  // namespace Tav

namespace Game {

class LevelUpEvent;

class SingularController {
public:
    SingularController() = delete;

    // Seconds the SDK waits for the tracking authorisation before it reports.
    static constexpr int TrackingAuthorizationWaitSeconds = 300;

    // The SDK's component once created; empty before (and after its object is gone).
    static inline Engine::Weak<::Sdk::SingularSdk>& Sdk = *new Engine::Weak<::Sdk::SingularSdk>;

    // Nothing in the level editor or when the component exists already.
    static void Init(Engine::GameObject* parent);

private:
    static void InitAfterSingularGoAwake();
    static void OnAdRevenue(const Tav::AdRevenueEvent& e);
    static void OnTutorialCompleted(const Tav::TutorialCompletedEvent& e);
    static void OnLevelUp(const LevelUpEvent& e);
    static void OnAdShown(const Tav::AdShownEvent& e);
};

}  // namespace Game
