#pragma once
// A rectangle with circular corners of one radius (none: a plain rectangle; half the shorter side:
// a pill or a circle), the outline of drawn shapes and of shaped masks.

#include "engine/scene/Rect.h"

namespace Engine {

struct RoundedRect {
    Engine::Rect bounds;
    float radius = 0;

    // The corner radius in use: at most half the shorter side.
    float CornerRadius() const;
    // Distance from the outline, negative inside.
    float SignedDistance(Vector2 point) const;
    bool Contains(Vector2 point) const { return SignedDistance(point) <= 0; }

    bool operator==(const RoundedRect&) const = default;
};

}  // namespace Engine
