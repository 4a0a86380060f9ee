#include "engine/ui/CornerGradient.h"

namespace Engine {

Color CornerGradient::At(float fx, float fy) const {
    return Color::Lerp(Color::Lerp(bottomLeft, bottomRight, fx), Color::Lerp(topLeft, topRight, fx), fy);
}

}  // namespace Engine
