#pragma once
// What a counter element shows: a background, an icon and a count.

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "scripts/ui/mvp/Model.h"

namespace Game::UI::MVP {

class ElementCounterModel : public Model {
public:
    std::shared_ptr<Engine::Sprite> backgroundSprite;
    std::shared_ptr<Engine::Sprite> iconSprite;
    std::string counterText;
};

}  // namespace Game::UI::MVP
