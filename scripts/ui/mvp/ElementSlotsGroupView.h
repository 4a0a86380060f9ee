#pragma once
// A slots group's parts: where the slots go, the slot they are copied from, the background.

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "scripts/ui/mvp/ElementCounterPresenter.h"
#include "scripts/ui/mvp/View.h"

namespace Game::UI::MVP {

class ElementSlotsGroupView : public View {
public:
    Engine::Weak<Engine::GameObject> parent;
    Engine::Weak<ElementCounterPresenter> slotTemplate;
    Engine::Weak<Engine::Image> backgroundImage;
};

}  // namespace Game::UI::MVP
