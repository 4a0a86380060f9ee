#include "scripts/level/BoosterCardBehaviour.h"

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"

namespace Game {

void BoosterCardBehaviour::ReturnCard() {
    FlyTo(previousPosition_, 0.0f);
    if (cancelBooster.IsAlive())
        cancelBooster();
    else
        Engine::Log::Warning("WildCardBoosterBehaviour не найден.");
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &BoosterCardBehaviour::RemoveSelf),
                                         Engine::TimeSpan::FromSeconds(RemoveDelaySeconds));
}

}  // namespace Game
