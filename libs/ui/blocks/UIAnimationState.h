#pragma once
// The placement and opacity of an animated target as its layout left it, so that every animation
// writes relative to it and puts the target back when it ends.

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"

namespace VardixGames::UI {

class UIAnimationState {
public:
    Engine::Weak<Engine::GameObject> target;
    Engine::Vector3 localPosition;
    Engine::Vector3 localScale = Engine::Vector3::One();
    float alpha = 1;
    // The target's own group, if it had one.
    Engine::Weak<Engine::CanvasGroup> sourceGroup;
    // What the opacity is written to: the own group, or one added for the purpose and kept
    // disabled while no animation runs.
    Engine::Weak<Engine::CanvasGroup> animationGroup;
    Engine::Weak<Engine::RectTransform> rt;
    Engine::Vector2 offsetMin;
    Engine::Vector2 offsetMax;

    void SaveState(Engine::GameObject& object);
    void Reset();
    void SetScale(float relativeScale);
    void SetAlpha(float relativeAlpha);
    void SetOffset(float dx, float dy);
    void SetOffsets(float left, float right, float top, float bottom);
};

}  // namespace VardixGames::UI
