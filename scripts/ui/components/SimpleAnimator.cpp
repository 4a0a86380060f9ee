#include "scripts/ui/components/SimpleAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Clock.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "libs/core/RNG.h"

namespace Core {

namespace {

float Lerp(Engine::Vector2 range, float t) {
    return range.x + (range.y - range.x) * t;
}

}  // namespace

void SimpleAnimator::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(image);
}

void SimpleAnimator::Start() {
    if (randomizeStart > 0)
        time += VardixGames::Core::RNG::FloatRange(0, randomizeStart);
    if (randomizeSpeed > 0)
        speed += VardixGames::Core::RNG::FloatRange(0, randomizeSpeed);
}

float SimpleAnimator::Fade(float length) const {
    if (length <= 0)
        return 1;
    return std::clamp((fadeTime - fadeDelay) / length, 0.0f, 1.0f);
}

void SimpleAnimator::Update() {
    float delta = Engine::Clock::DeltaTime();
    time += delta * speed;
    fadeTime += delta;
    float wave = std::clamp((std::sin(time) + 1) * 0.5f, 0.0f, 1.0f);
    if (auto* graphic = image.Get())
        graphic->SetColor(graphic->GetColor().WithAlpha(Fade(fadeAlphaTime) * Lerp(alpha, wave)));
    if (changeScale) {
        float s = Fade(fadeScaleTime) * Lerp(scale, wave);
        Transform().SetLocalScale({s * Lerp(scaleX, wave), s * Lerp(scaleY, wave), 0});
    }
}

}  // namespace Core
