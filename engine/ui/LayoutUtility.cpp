#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {
namespace {

template <typename Property>
float LayoutProperty(const RectTransform& rect, Property property, float fallback) {
    float value = fallback;
    int maxPriority = INT_MIN;
    for (const auto& component : rect.Object().AllComponents()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled())
            continue;
        int priority = element->LayoutPriority();
        if (priority < maxPriority)
            continue;
        float candidate = property(*element);
        if (candidate < 0)
            continue;
        if (priority > maxPriority) {
            value = candidate;
            maxPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? LayoutProperty(
                                      rect, [](ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : LayoutProperty(
                                      rect, [](ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

void LayoutUtility::SetSize(RectTransform& rect, int axis, float size) {
    Vector2 sizeDelta = rect.SizeDelta();
    if (Get(sizeDelta, axis) == size)
        return;
    Set(sizeDelta, axis, size);
    rect.SetSizeDelta(sizeDelta);
}

}  // namespace Engine
