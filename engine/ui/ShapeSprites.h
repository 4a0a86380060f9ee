#pragma once
// White shapes with anti-aliased edges drawn into textures in code, made once and shared: images
// tint them for panels, buttons, badges and avatars.

#include <memory>

#include "engine/ui/Sprite.h"

namespace Engine {

class ShapeSprites {
public:
    // A rounded rectangle with corners of this radius in pixels, bordered by it for sliced images,
    // so one texture draws a panel of any size (a pill when the radius is half the height).
    static std::shared_ptr<Sprite> RoundedRectangle(int radius);
    // A disc of this diameter in pixels.
    static std::shared_ptr<Sprite> Circle(int diameter);
};

}  // namespace Engine
