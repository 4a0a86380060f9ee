#include "libs/ui/flying/FlyingItem.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/base/Numbers.h"
#include "engine/scene/GameObject.h"
#include "libs/core/Easings.h"
#include "libs/core/RNG.h"
#include "libs/core/VectorExtensions.h"
#include "libs/ui/flying/TransformTweenExtensions.h"

namespace VardixGames::UI {
namespace {

using Engine::Numbers;

void SetAlpha(Engine::Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

}  // namespace

Engine::Sequence FlyingItem::Fly(Engine::RectTransform& rt, const Engine::RectTransform& destination,
                                 Engine::Action action) {
    Transform().SetPosition(rt.Position());
    const float startAlpha = item ? item->GetColor().a : 1.0f;

    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(rt.Object());
    if (drop) {
        const Engine::Vector2 scatter = Core::VectorExtensions::Rotate2D(Engine::Vector2(dropDistance, 0.0f),
                                                                         Core::RNG::FloatRange(0.0f, 360.0f));
        sequence.Append(TransformTweenExtensions::DoFly2D(rt, rt.LocalPosition().XY() + scatter, dropTime,
                                                          powerPerpendicular, powerDirection,
                                                          static_cast<float>(sideK)));
        sequence.AppendInterval(dropWaitTime);
    }
    auto previous = std::make_shared<Engine::Vector2>(rt.AnchoredPosition());
    Engine::Weak<FlyingItem> self(this);
    Engine::Weak<Engine::RectTransform> flown(&rt);
    auto update = [self, flown, startAlpha, previous](float t) {
        if (self && flown)
            self->Step(*flown, t, startAlpha, *previous);
    };
    Engine::Tween flight =
        TransformTweenExtensions::DoFly2D(rt, destination, duration, powerPerpendicular, powerDirection,
                                          static_cast<float>(sideK), update, std::move(action));
    flight.SetEase(easing);
    sequence.Append(flight);
    return sequence;
}

void FlyingItem::Step(Engine::RectTransform& rt, float t, float startAlpha, Engine::Vector2& previous) {
    const float p = Core::Easings::PunchParabola(t);
    const Engine::Vector2 now = rt.AnchoredPosition();
    const Engine::Vector2 motion = now - previous;
    previous = now;

    if (shadow) {
        SetAlpha(*shadow, maxAlpha + (minAlpha - maxAlpha) * Numbers::Clamp01(p));
        const Engine::Vector2 offset = shadowDistance * Numbers::Clamp01(p);
        shadow->Transform().SetLocalPosition(Engine::Vector3(offset.x, offset.y, 0.0f));
    }
    if (fade && item)
        SetAlpha(*item, startAlpha + (fadeAlpha - startAlpha) * Numbers::Clamp01(fadeSpeed * t));
    if (scale) {
        const float k = (startScale + (finishScale - startScale) * Numbers::Clamp01(t)) *
                        (1.0f + (punchScaleK - 1.0f) * Numbers::Clamp01(p));
        Engine::RectTransform& target = scaleContainer ? *scaleContainer : Transform();
        target.SetLocalScale(Engine::Vector3(k, k, k));
    }
    if (rotation) {
        if (snapToDirection) {
            rotationAngle =
                motion == Engine::Vector2()
                    ? 0.0f
                    : static_cast<float>(std::atan2(motion.y, motion.x) * (180.0 / std::numbers::pi));
        } else {
            rotationAngle += Engine::Clock::DeltaTime() *
                             (startRotation + (endRotation - startRotation) * Numbers::Clamp01(t));
        }
        if (shadow)
            shadow->Transform().SetLocalRotationZ(rotationAngle);
        if (item)
            item->Transform().SetLocalRotationZ(rotationAngle);
        if (itemTransform)
            itemTransform->SetLocalRotationZ(rotationAngle);
    }
}

}  // namespace VardixGames::UI
