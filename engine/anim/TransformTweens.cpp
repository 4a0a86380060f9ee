#include "engine/anim/TransformTweens.h"

#include <cmath>

#include "engine/anim/Tweens.h"

namespace Engine {
namespace {

float Distance3(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

float Distance2(const Vector2& a, const Vector2& b) {
    return (b - a).Length();
}

float Distance1(const float& a, const float& b) {
    return std::fabs(b - a);
}

Tween Bind(Tween tween, RectTransform& transform) {
    tween.Node()->WatchTarget(transform.LifeWatch());
    return tween.SetTarget(&transform);
}

}  // namespace

Tween TransformTweens::Scale(RectTransform& transform, Vector3 end, float duration) {
    RectTransform* t = &transform;
    return Bind(
        Tweens::To<Vector3>([t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
                            end, duration, &Distance3),
        transform);
}

Tween TransformTweens::Scale(RectTransform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween TransformTweens::LocalMove(RectTransform& transform, Vector3 end, float duration) {
    RectTransform* t = &transform;
    return Bind(
        Tweens::To<Vector3>([t] { return t->LocalPosition(); },
                            [t](const Vector3& v) { t->SetLocalPosition(v); }, end, duration, &Distance3),
        transform);
}

Tween TransformTweens::AnchorPos(RectTransform& transform, Vector2 end, float duration) {
    RectTransform* t = &transform;
    return Bind(
        Tweens::To<Vector2>([t] { return t->AnchoredPosition(); },
                            [t](const Vector2& v) { t->SetAnchoredPosition(v); }, end, duration, &Distance2),
        transform);
}

Tween TransformTweens::RotateZ(RectTransform& transform, float degrees, float duration) {
    RectTransform* t = &transform;
    return Bind(
        Tweens::To<float>([t] { return t->LocalRotationZ(); },
                          [t](const float& v) { t->SetLocalRotationZ(v); }, degrees, duration, &Distance1),
        transform);
}

Tween TransformTweens::PunchScale(RectTransform& transform, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    RectTransform* t = &transform;
    return Bind(Tweens::Punch<Vector3>([t] { return t->LocalScale(); },
                                       [t](const Vector3& v) { t->SetLocalScale(v); }, punch, duration,
                                       vibrato, elasticity),
                transform);
}

Tween TransformTweens::PunchAnchorPos(RectTransform& transform, Vector2 punch, float duration, int vibrato,
                                      float elasticity) {
    RectTransform* t = &transform;
    return Bind(Tweens::Punch<Vector2>([t] { return t->AnchoredPosition(); },
                                       [t](const Vector2& v) { t->SetAnchoredPosition(v); }, punch, duration,
                                       vibrato, elasticity),
                transform);
}

}  // namespace Engine
