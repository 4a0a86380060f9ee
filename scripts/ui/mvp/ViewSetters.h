#pragma once
// How element views show a model's parts: a missing component is skipped, an image is shown
// exactly when it has a sprite and a text exactly when it is not empty.

#include <memory>
#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Game::UI::MVP {

class ViewSetters {
public:
    static void SetSprite(const Engine::Weak<Engine::Image>& image,
                          const std::shared_ptr<Engine::Sprite>& sprite);
    static void SetText(const Engine::Weak<Engine::Text>& text, const std::string& value);
};

}  // namespace Game::UI::MVP
