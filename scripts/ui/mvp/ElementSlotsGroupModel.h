#pragma once
// A row of counter slots on a background.

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"
#include "scripts/ui/mvp/ElementCounterModel.h"
#include "scripts/ui/mvp/Model.h"

namespace Game::UI::MVP {

class ElementSlotsGroupModel : public Model {
public:
    std::shared_ptr<Engine::Sprite> backgroundSprite;
    std::vector<std::shared_ptr<ElementCounterModel>> elementCounters;
};

}  // namespace Game::UI::MVP
