#include "engine/ui/Sprite.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, {0, 0, texture ? static_cast<float>(texture->Width()) : 0.0f,
                       texture ? static_cast<float>(texture->Height()) : 0.0f}) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, SpriteRect rect, SpriteBorder border)
    : texture_(std::move(texture)), rect_(rect), border_(border) {}

float Sprite::U0() const {
    return texture_ ? rect_.x / texture_->Width() : 0.0f;
}
float Sprite::U1() const {
    return texture_ ? (rect_.x + rect_.width) / texture_->Width() : 1.0f;
}
float Sprite::V0() const {
    return texture_ ? 1.0f - (rect_.y + rect_.height) / texture_->Height() : 0.0f;
}
float Sprite::V1() const {
    return texture_ ? 1.0f - rect_.y / texture_->Height() : 1.0f;
}

}  // namespace Engine
