#include "libs/core/TransformExtensions.h"

#include "engine/ui/LayoutRebuilder.h"

namespace VardixGames::Core {
namespace {

// The shift along one axis that brings [lower, upper] inside [screenLower, screenUpper].
float Shift(float screenLower, float screenUpper, float lower, float upper) {
    return (screenLower > lower ? screenLower - lower : 0.0f) -
           (upper > screenUpper ? upper - screenUpper : 0.0f);
}

}  // namespace

void TransformExtensions::MoveToFitOnScreen(Engine::RectTransform& rt, Engine::Vector2 screenSize) {
    Engine::RectTransform* parent = rt.Parent();
    if (!parent)
        return;
    auto lowerLeft = parent->ScreenPointToLocal({0.0f, 0.0f});
    auto upperRight = parent->ScreenPointToLocal(screenSize);
    if (!lowerLeft || !upperRight)
        return;
    const Engine::Vector3 p = rt.LocalPosition();
    const Engine::Rect r = rt.Rect();
    const Engine::Vector3 s = rt.LocalScale();
    const float nx = p.x + r.XMin() * s.x, ny = p.y + r.YMin() * s.y;
    const float kx = p.x + (r.XMin() + r.width) * s.x, ky = p.y + (r.YMin() + r.height) * s.y;
    Engine::Vector2 shift{Shift(lowerLeft->x, upperRight->x, nx, kx),
                          Shift(lowerLeft->y, upperRight->y, ny, ky)};
    rt.SetAnchoredPosition(rt.AnchoredPosition() + shift);
}

void TransformExtensions::SnapTo(Engine::ScrollRect& scrollView, const Engine::RectTransform& target) {
    Engine::RectTransform* content = scrollView.Content();
    if (!content)
        return;
    Engine::LayoutRebuilder::RebuildDirty();
    Engine::RectTransform& view = scrollView.Transform();
    Engine::Vector3 contentPosition = view.InverseTransformPoint(content->Position());
    Engine::Vector3 targetPosition = view.InverseTransformPoint(target.Position());
    content->SetAnchoredPosition(
        {contentPosition.x - targetPosition.x, contentPosition.y - targetPosition.y});
}

}  // namespace VardixGames::Core
