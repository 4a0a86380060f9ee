#include "engine/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float RoundedRect::CornerRadius() const {
    return std::clamp(radius, 0.0f, std::min(bounds.width, bounds.height) * 0.5f);
}

float RoundedRect::SignedDistance(Vector2 point) const {
    float r = CornerRadius();
    Vector2 center = bounds.Center();
    // Folded into the upper-right quarter, measured from the corner circle's centre.
    float qx = std::fabs(point.x - center.x) - (bounds.width * 0.5f - r);
    float qy = std::fabs(point.y - center.y) - (bounds.height * 0.5f - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - r;
}

}  // namespace Engine
