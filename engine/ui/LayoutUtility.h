#pragma once
// Reads the layout sizes of a rectangle from its layout elements: the value of the highest
// priority element that has one (the largest on a tie).

#include "engine/scene/RectTransform.h"

namespace Engine {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    // Both axes as 0 (horizontal) and 1 (vertical).
    static float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
    static void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
    // Sets a driven size only when it changes, so an unchanged layout raises no new rebuild.
    static void SetSize(RectTransform& rect, int axis, float size);
};

}  // namespace Engine
