#pragma once
// What a tick icon shows and how it moves: pop-in, a draining fill, pulses near the end, pop-out.

#include <memory>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/ui/Sprite.h"

namespace Game::UI::MVP {

class ElementTickModel {
public:
    std::shared_ptr<Engine::Sprite> iconSprite;
    std::string text;
    float timeFill = 30;
    float timeShow = 0.25f;
    float timeHide = 0.15f;
    float scaleModificator = 0.1f;
    float fillAmountToScale = 0.2f;
    float timeFillAmountToScale = 0.5f;
    Engine::Action onClick;
    Engine::Action onShow;
    Engine::Action onHide;
};

}  // namespace Game::UI::MVP
