#pragma once
// A rectangle of a texture drawn by images, with optional borders for nine-slice drawing.

#include <memory>

#include "engine/ui/Texture.h"

namespace Engine {

struct SpriteRect {
    float x = 0;  // from the texture's left edge, in pixels
    float y = 0;  // from the texture's top edge, in pixels
    float width = 0;
    float height = 0;
};

struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    explicit Sprite(std::shared_ptr<Texture> texture);
    Sprite(std::shared_ptr<Texture> texture, SpriteRect rect, SpriteBorder border = {});

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const SpriteRect& Rect() const { return rect_; }
    const SpriteBorder& Border() const { return border_; }

    // Texture coordinates of the rectangle, v upwards: (u0, v0) bottom-left, (u1, v1) top-right.
    float U0() const;
    float V0() const;
    float U1() const;
    float V1() const;

private:
    std::shared_ptr<Texture> texture_;
    SpriteRect rect_;
    SpriteBorder border_;
};

}  // namespace Engine
