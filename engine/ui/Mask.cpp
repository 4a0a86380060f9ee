#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine {

std::optional<RoundedRect> Mask::WorldShape(const Rect& worldBounds) const {
    switch (shape_) {
        case Shape::Circle:
            return RoundedRect{worldBounds, std::min(worldBounds.width, worldBounds.height) * 0.5f};
        case Shape::RoundedRectangle: {
            float localWidth = Transform().Rect().width;
            float scale = localWidth != 0 ? worldBounds.width / localWidth : 1.0f;
            if (cornerRadius_ * scale <= 0)
                return std::nullopt;
            return RoundedRect{worldBounds, cornerRadius_ * scale};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace Engine
