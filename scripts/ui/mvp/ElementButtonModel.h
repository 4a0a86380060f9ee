#pragma once
// What a button element shows and does.

#include <memory>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/ui/Sprite.h"
#include "scripts/ui/mvp/Model.h"

namespace Game::UI::MVP {

class ElementButtonModel : public Model {
public:
    std::shared_ptr<Engine::Sprite> backgroundSprite;
    std::string text;
    Engine::Action onClickAction;
};

}  // namespace Game::UI::MVP
