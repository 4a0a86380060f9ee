#include "libs/tav/ShakeContainer.h"

#include <cmath>

#include "engine/app/Clock.h"
#include "engine/scene/RectTransform.h"
#include "libs/core/DelayedCall.h"
#include "libs/tav/PerlinNoise.h"

namespace Tav {

using VardixGames::Core::DelayedCall;

void ShakeContainer::Shake(float strength) {
    trauma = strength;
    DelayedCall::Every(StepCall());
}

void ShakeContainer::OnDestroy() {
    DelayedCall::Remove(StepCall());
}

void ShakeContainer::Step() {
    if (IsDestroyed()) {
        DelayedCall::Remove(StepCall());
        return;
    }
    float t = static_cast<float>(Engine::Clock::TimeSinceStart());
    float wave = std::sin(speed * (seed.x + seed.y + t));
    Engine::Vector2 v{direction.x + noiseMagnitude * (PerlinNoise::At(seed.x, t) - 0.5f),
                      direction.y + noiseMagnitude * (PerlinNoise::At(seed.y, t) - 0.5f)};
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    v = length < 0.00001f ? Engine::Vector2{0, 0} : Engine::Vector2{v.x / length, v.y / length};
    float reach = wave * maxMagnitude * trauma;
    Transform().SetLocalPosition({v.x * reach, v.y * reach, 0});
    trauma -= Engine::Clock::DeltaTime() / fadeOutTime;
    if (trauma <= 0) {
        DelayedCall::Remove(StepCall());
        Transform().SetLocalPosition({0, 0, 0});
    }
}

}  // namespace Tav
