#pragma once
// Four corner colours blended across a rectangle: the gradient fill of an image (two colours
// along one axis, or a different colour in each corner).

#include "engine/ui/Color.h"

namespace Engine {

struct CornerGradient {
    Color bottomLeft = Color::White();
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomRight = Color::White();

    static CornerGradient Vertical(Color bottom, Color top) { return {bottom, top, top, bottom}; }
    static CornerGradient Horizontal(Color left, Color right) { return {left, left, right, right}; }

    // The colour at (fx, fy), each 0..1 from the lower-left corner, blended bilinearly.
    Color At(float fx, float fy) const;

    bool operator==(const CornerGradient&) const = default;
};

}  // namespace Engine
