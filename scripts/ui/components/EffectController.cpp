#include "scripts/ui/components/EffectController.h"

#include "engine/base/TimeSpan.h"
#include "engine/scene/Scene.h"
#include "libs/core/DelayedCall.h"

namespace Game {

using VardixGames::Core::DelayedCall;

void EffectController::PlayEffect() {
    DelayedCall::Once(DestroyCall(), Engine::TimeSpan::FromSeconds(durationTime));
}

void EffectController::DestroyEffect() {
    Engine::Scene::Destroy(&Object());
}

void EffectController::OnDestroy() {
    DelayedCall::Remove(DestroyCall());
}

}  // namespace Game
