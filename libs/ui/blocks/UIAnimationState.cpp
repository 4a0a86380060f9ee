#include "libs/ui/blocks/UIAnimationState.h"

#include <algorithm>

namespace VardixGames::UI {

void UIAnimationState::SaveState(Engine::GameObject& object) {
    target = &object;
    Engine::RectTransform& transform = object.Transform();
    rt = &transform;
    offsetMin = transform.OffsetMin();
    offsetMax = transform.OffsetMax();
    localPosition = transform.LocalPosition();
    localScale = transform.LocalScale();
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) {
        sourceGroup = group;
        animationGroup = group;
        alpha = group->Alpha();
        return;
    }
    alpha = 1;
    auto* added = object.AddComponent<Engine::CanvasGroup>();
    added->SetEnabled(false);
    added->SetAlpha(1);
    animationGroup = added;
}

void UIAnimationState::Reset() {
    if (!sourceGroup.Get())
        if (auto* group = animationGroup.Get())
            group->SetEnabled(false);
    if (auto* transform = rt.Get()) {
        transform->SetLocalPosition(localPosition);
        transform->SetLocalScale(localScale);
        transform->SetOffsetMin(offsetMin);
        transform->SetOffsetMax(offsetMax);
    }
    if (auto* group = sourceGroup.Get())
        group->SetAlpha(alpha);
}

void UIAnimationState::SetScale(float relativeScale) {
    if (auto* transform = rt.Get())
        transform->SetLocalScale(localScale * relativeScale);
}

void UIAnimationState::SetAlpha(float relativeAlpha) {
    if (auto* group = animationGroup.Get()) {
        group->SetEnabled(true);
        group->SetAlpha(std::clamp(relativeAlpha, 0.0f, 1.0f) * alpha);
    }
}

void UIAnimationState::SetOffset(float dx, float dy) {
    if (auto* transform = rt.Get())
        transform->SetLocalPosition(localPosition + Engine::Vector3(dx, dy, 0));
}

void UIAnimationState::SetOffsets(float left, float right, float top, float bottom) {
    if (auto* transform = rt.Get()) {
        transform->SetOffsetMin(offsetMin + Engine::Vector2(left, bottom));
        transform->SetOffsetMax(offsetMax - Engine::Vector2(right, top));
    }
}

}  // namespace VardixGames::UI
