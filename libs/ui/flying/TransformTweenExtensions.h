#pragma once
// Curved flights of UI rectangles, as tweens that callers may ease, delay or put into sequences.
// The flight eases in and out (quartic) unless the caller sets another ease.

#include "engine/anim/Tween.h"
#include "engine/base/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"

namespace VardixGames::UI {

class TransformTweenExtensions {
public:
    using UpdateHandler = Engine::Delegate<void(float)>;

    // To `destPosition` in the parent's space, from wherever the rectangle stands when the tween
    // starts (`sourcePosition` is not used). `updateHandler` gets the eased progress each step.
    static Engine::Tween DoLocalFly2D(Engine::RectTransform& rt, Engine::Vector2 sourcePosition,
                                      Engine::Vector2 destPosition, float duration,
                                      float powerPerpendicular = 1, float powerDirection = 1, float sideK = 0,
                                      UpdateHandler updateHandler = {}, Engine::Action completeHandler = {});
    static Engine::Tween DoFly2D(Engine::RectTransform& rt, Engine::Vector2 destPosition, float duration,
                                 float powerPerpendicular = 1, float powerDirection = 1, float sideK = 0,
                                 UpdateHandler updateHandler = {}, Engine::Action completeHandler = {});
    // To where `destination` stands in the world now.
    static Engine::Tween DoFly2D(Engine::RectTransform& rt, const Engine::RectTransform& destination,
                                 float duration, float powerPerpendicular = 1, float powerDirection = 1,
                                 float sideK = 0, UpdateHandler updateHandler = {},
                                 Engine::Action completeHandler = {});
    // A world position in the space of rt's parent.
    static Engine::Vector2 InParentSpace(const Engine::RectTransform& rt, Engine::Vector3 world);
    // Sets the z rotation to `startDegrees` and turns back to the rotation it had.
    static Engine::Tween FromRotation(Engine::RectTransform& rt, float startDegrees, float duration);
};

}  // namespace VardixGames::UI
