/*
 * Builds tweens from a getter and a setter on a RectTransform. The lambdas outlive the call and
 * hold a bare pointer, so each tween must end in SetTarget(transform): given the object and not
 * its address, it also watches the object's life and stops the writes in time. The plain tweens
 * pass TweenDistance as well, which lets SetSpeedBased turn a distance into a time.
 */
#include "engine/anim/TransformTweens.h"

#include "engine/anim/Tweens.h"

namespace Engine {
Tween TransformTweens::Scale(RectTransform& transform, Vector3 end, float duration) {
    RectTransform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->LocalScale(); },
                               [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration, &TweenDistance)
        .SetTarget(transform);
}

// Sets all three axes to `end`, z included.
Tween TransformTweens::Scale(RectTransform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

// Drives the local position, while AnchorPos below drives the anchored one.
Tween TransformTweens::LocalMove(RectTransform& transform, Vector3 end, float duration) {
    RectTransform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->LocalPosition(); },
                               [t](const Vector3& v) { t->SetLocalPosition(v); }, end, duration,
                               &TweenDistance)
        .SetTarget(transform);
}

// When speed based, `duration` is units per second: from (0, 0) to (300, 400) is 500 units, so 100
// takes 5 seconds.
Tween TransformTweens::AnchorPos(RectTransform& transform, Vector2 end, float duration) {
    RectTransform* t = &transform;
    return Tweens::To<Vector2>([t] { return t->AnchoredPosition(); },
                               [t](const Vector2& v) { t->SetAnchoredPosition(v); }, end, duration,
                               &TweenDistance)
        .SetTarget(transform);
}

// Degrees are blended as a plain number with no wrap at 360: a start read as 350 with an end of 10
// turns back through 340 degrees, not forward through 20.
Tween TransformTweens::RotateZ(RectTransform& transform, float degrees, float duration) {
    RectTransform* t = &transform;
    return Tweens::To<float>([t] { return t->LocalRotationZ(); },
                             [t](const float& v) { t->SetLocalRotationZ(v); }, degrees, duration,
                             &TweenDistance)
        .SetTarget(transform);
}

// Takes no distance function, unlike the tweens above. It has the same key as they do, so
// Tweens::Kill(&transform) ends punches along with moves.
Tween TransformTweens::PunchScale(RectTransform& transform, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    RectTransform* t = &transform;
    return Tweens::Punch<Vector3>([t] { return t->LocalScale(); },
                                  [t](const Vector3& v) { t->SetLocalScale(v); }, punch, duration, vibrato,
                                  elasticity)
        .SetTarget(transform);
}

// Writes the same anchored position as AnchorPos, so the two running together on one transform
// overwrite each other.
Tween TransformTweens::PunchAnchorPos(RectTransform& transform, Vector2 punch, float duration, int vibrato,
                                      float elasticity) {
    RectTransform* t = &transform;
    return Tweens::Punch<Vector2>([t] { return t->AnchoredPosition(); },
                                  [t](const Vector2& v) { t->SetAnchoredPosition(v); }, punch, duration,
                                  vibrato, elasticity)
        .SetTarget(transform);
}

}  // namespace Engine
