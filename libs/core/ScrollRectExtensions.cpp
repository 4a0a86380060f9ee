#include "libs/core/ScrollRectExtensions.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace VardixGames::Core {

void ScrollRectExtensions::FocusOnItem(Engine::ScrollRect& scrollView, const Engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Engine::Vector2 ScrollRectExtensions::CalculateFocusedScrollPosition(Engine::ScrollRect& scrollView,
                                                                     const Engine::RectTransform& item) {
    Engine::RectTransform* content = scrollView.Content();
    if (!content)
        return scrollView.NormalizedPosition();
    Engine::Vector2 centre = item.Rect().Center();
    Engine::Vector3 world = item.TransformPoint({centre.x, centre.y, 0.0f});
    Engine::Vector3 local = content->InverseTransformPoint(world);
    Engine::Vector2 size = content->Rect().Size(), pivot = content->Pivot();
    return CalculateFocusedScrollPosition(scrollView,
                                          {local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

Engine::Vector2 ScrollRectExtensions::CalculateFocusedScrollPosition(Engine::ScrollRect& scrollView,
                                                                     Engine::Vector2 focusPoint) {
    Engine::Vector2 position = scrollView.NormalizedPosition();
    Engine::RectTransform* content = scrollView.Content();
    if (!content || !content->Parent())
        return position;
    const Engine::Vector3 scale = content->LocalScale();
    const Engine::Vector2 contentSize = content->Rect().Size();
    const Engine::Vector2 scaled{contentSize.x * scale.x, contentSize.y * scale.y};
    const Engine::Vector2 view = content->Parent()->Rect().Size();
    if (scrollView.Horizontal() && view.x < scaled.x) {
        position.x = std::clamp((focusPoint.x * scale.x - 0.5f * view.x) / (scaled.x - view.x), 0.0f, 1.0f);
    }
    if (scrollView.Vertical() && view.y < scaled.y) {
        position.y = std::clamp((focusPoint.y * scale.y - 0.5f * view.y) / (scaled.y - view.y), 0.0f, 1.0f);
    }
    return position;
}

}  // namespace VardixGames::Core
