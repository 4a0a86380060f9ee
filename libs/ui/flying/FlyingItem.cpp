#include "libs/ui/flying/FlyingItem.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/base/Numbers.h"
#include "engine/scene/GameObject.h"
#include "libs/core/Easings.h"
#include "libs/core/RNG.h"
#include "libs/core/VectorExtensions.h"
#include "libs/ui/flying/IFlyTarget.h"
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
    return Launch(rt, TransformTweenExtensions::InParentSpace(rt, destination.Position()), finishScale,
                  std::move(action));
}

Engine::Sequence FlyingItem::Fly(Engine::RectTransform& rt, const Engine::RectTransform& destination,
                                 std::string_view itemName, int count, Engine::Action action) {
    auto* target = destination.Object().GetComponent<IFlyTarget>();
    if (!target)
        return Fly(rt, destination, std::move(action));
    target->FlyStart(itemName, count);
    const Engine::Vector2 local =
        TransformTweenExtensions::InParentSpace(rt, target->GetFlyPosition(itemName));
    // The target is asked again on landing: it may have gone in the meantime.
    Engine::Weak<Engine::GameObject> holder(&destination.Object());
    auto land = [holder, name = std::string(itemName), count, action = std::move(action)] {
        if (holder)
            if (auto* landed = holder->GetComponent<IFlyTarget>())
                landed->FlyEnd(name, count);
        if (!action.IsEmpty())
            action();
    };
    return Launch(rt, local, target->GetFlyScale(itemName), land);
}

Engine::Sequence FlyingItem::Launch(Engine::RectTransform& rt, Engine::Vector2 local, float endScale,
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
    auto update = [self, flown, startAlpha, endScale, previous](float t) {
        if (self && flown)
            self->Step(*flown, t, startAlpha, endScale, *previous);
    };
    Engine::Tween flight =
        TransformTweenExtensions::DoFly2D(rt, local, duration, powerPerpendicular, powerDirection,
                                          static_cast<float>(sideK), update, std::move(action));
    flight.SetEase(easing);
    sequence.Append(flight);
    return sequence;
}

void FlyingItem::Step(Engine::RectTransform& rt, float t, float startAlpha, float endScale,
                      Engine::Vector2& previous) {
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
        const float k = (startScale + (endScale - startScale) * Numbers::Clamp01(t)) *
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
