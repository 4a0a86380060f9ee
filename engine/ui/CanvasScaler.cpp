#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize)
        return scaleFactor_;
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float match = std::clamp(match_, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / reference_.x);
    float logHeight = std::log2(screen.y / reference_.y);
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

}  // namespace Engine
