#pragma once
// Tweens of a RectTransform's placement: scale, local and anchored position, z rotation (any
// number of turns) and punches. Each is keyed by the transform (Tweens::Kill(&transform)) and
// stops writing, and dies, when the transform's object is destroyed.

#include "engine/anim/Tween.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class TransformTweens {
public:
    static Tween Scale(RectTransform& transform, Vector3 end, float duration);
    static Tween Scale(RectTransform& transform, float end, float duration);
    static Tween LocalMove(RectTransform& transform, Vector3 end, float duration);
    static Tween AnchorPos(RectTransform& transform, Vector2 end, float duration);
    // To `degrees` around z the long way if need be: 0 to 720 turns twice.
    static Tween RotateZ(RectTransform& transform, float degrees, float duration);

    static Tween PunchScale(RectTransform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchAnchorPos(RectTransform& transform, Vector2 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
};

}  // namespace Engine
