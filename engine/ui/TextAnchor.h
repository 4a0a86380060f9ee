#pragma once
// Where content sits inside a rectangle: text alignment and layout groups' child alignment.

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 along each axis; vertical counts from the top (0 upper, 1 lower).
inline float AnchorHorizontal(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3 * 0.5f;
}
inline float AnchorVertical(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3 * 0.5f;
}

}  // namespace Engine
