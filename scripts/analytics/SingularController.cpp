#include "scripts/analytics/SingularController.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"
#include "scripts/analytics/AnalyticsKeys.h"
#include "scripts/analytics/CatchingHandler.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/AdRevenueEvent.h"
#include "scripts/stats/AdShownEvent.h"
#include "scripts/stats/LevelUpEvent.h"
#include "scripts/stats/TutorialCompletedEvent.h"

namespace Game {

namespace {

using VardixGames::Core::Stats;

constexpr char LogSource[] = "[Singular] handler failed";

template <auto Handle>
constexpr auto Catching = &CatchingHandler<LogSource, Handle>::Call;

bool IsDebug() {
    return Profile::settings && Profile::settings->IsDebug();
}

// Levels 1 to 10, then every fifth up to 150, have an event of their own.
bool HasLevelEvent(std::int32_t level) {
    return level <= 10 || (level <= 150 && level % 5 == 0);
}

void SendEvent(const std::string& name) {
    if (Sdk::SingularSdk* sdk = SingularController::Sdk.Get())
        sdk->SendEvent(name);
}

}  // namespace

void SingularController::Init(Engine::GameObject* parent) {
    if (Application::isEditor || Sdk)
        return;
    Engine::GameObject* object = Engine::GameObject::Create("Singular", parent);
    Sdk = object->AddComponent<::Sdk::SingularSdk>();
    Sdk->options.apiKey = AnalyticsKeys::SingularKey();
    Sdk->options.apiSecret = AnalyticsKeys::SingularSecret();
    Sdk->options.waitForTrackingAuthorizationSeconds = TrackingAuthorizationWaitSeconds;
    Sdk->options.collectOaid = true;
    VardixGames::Core::DelayedCall::Once(Catching<&InitAfterSingularGoAwake>);
}

void SingularController::InitAfterSingularGoAwake() {
    if (!Sdk)
        return;
    Sdk->InitializeSingularSdk();
    Stats::Add<Tav::AdRevenueEvent>(Catching<&OnAdRevenue>);
    Stats::Add<Tav::TutorialCompletedEvent>(Catching<&OnTutorialCompleted>);
    Stats::Add<LevelUpEvent>(Catching<&OnLevelUp>);
    Stats::Add<Tav::AdShownEvent>(Catching<&OnAdShown>);
}

void SingularController::OnAdShown(const Tav::AdShownEvent& e) {
    SendEvent(e.type == Tav::AdDataType::Rewarded ? "af_ad_view_reward" : "af_ad_view_level");
}

void SingularController::OnLevelUp(const LevelUpEvent& e) {
    if (IsDebug())
        return;
    SendEvent("af_level_achieved");
    if (HasLevelEvent(e.level))
        SendEvent("af_lvl_" + std::to_string(e.level));
}

void SingularController::OnTutorialCompleted(const Tav::TutorialCompletedEvent&) {
    if (IsDebug())
        return;
    // The dashboard knows the event with the trailing blank.
    SendEvent("af_tutorial_completed ");
}

void SingularController::OnAdRevenue(const Tav::AdRevenueEvent& e) {
    ::Sdk::SingularSdk* sdk = Sdk.Get();
    if (!sdk)
        return;
    if (e.type == Tav::AdDataType::Banner)
        sdk->SendEvent("af_ad_show_banner");
    sdk->AdRevenue(
        {e.source, e.currency, e.revenue, e.networkName, Tav::AdDataTypeName(e.type), e.identifier});
}

}  // namespace Game
