#include "libs/ui/flying/TransformTweenExtensions.h"

#include <memory>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "libs/ui/flying/CurvedFlight.h"

namespace VardixGames::UI {

Engine::Tween TransformTweenExtensions::DoLocalFly2D(Engine::RectTransform& rt, Engine::Vector2,
                                                     Engine::Vector2 destPosition, float duration,
                                                     float powerPerpendicular, float powerDirection,
                                                     float sideK, UpdateHandler updateHandler,
                                                     Engine::Action completeHandler) {
    CurvedFlight::Shape shape{destPosition, powerPerpendicular, powerDirection, sideK};
    Engine::Tween tween =
        Engine::Tweens::Add(std::make_shared<CurvedFlight>(rt, shape, duration, std::move(updateHandler)));
    if (!completeHandler.IsEmpty())
        tween.OnComplete(std::move(completeHandler));
    return tween;
}

Engine::Tween TransformTweenExtensions::DoFly2D(Engine::RectTransform& rt, Engine::Vector2 destPosition,
                                                float duration, float powerPerpendicular,
                                                float powerDirection, float sideK,
                                                UpdateHandler updateHandler, Engine::Action completeHandler) {
    return DoLocalFly2D(rt, Engine::Vector2(), destPosition, duration, powerPerpendicular, powerDirection,
                        sideK, std::move(updateHandler), std::move(completeHandler));
}

Engine::Tween TransformTweenExtensions::DoFly2D(Engine::RectTransform& rt,
                                                const Engine::RectTransform& destination, float duration,
                                                float powerPerpendicular, float powerDirection, float sideK,
                                                UpdateHandler updateHandler, Engine::Action completeHandler) {
    return DoFly2D(rt, InParentSpace(rt, destination.Position()), duration, powerPerpendicular,
                   powerDirection, sideK, std::move(updateHandler), std::move(completeHandler));
}

Engine::Vector2 TransformTweenExtensions::InParentSpace(const Engine::RectTransform& rt,
                                                        Engine::Vector3 world) {
    const Engine::RectTransform* parent = rt.Parent();
    return parent ? parent->InverseTransformPoint(world).XY() : world.XY();
}

Engine::Tween TransformTweenExtensions::FromRotation(Engine::RectTransform& rt, float startDegrees,
                                                     float duration) {
    const float remembered = rt.LocalRotationZ();
    rt.SetLocalRotationZ(startDegrees);
    return Engine::TransformTweens::RotateZ(rt, remembered, duration);
}

}  // namespace VardixGames::UI
