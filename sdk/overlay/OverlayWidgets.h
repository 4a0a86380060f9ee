#pragma once
// The few widgets the stand-ins' window overlays are made of: a canvas on the overlay layer above
// every game canvas, a full-window blocker that takes all input, labels and labelled buttons.

#include <string>

#include "engine/base/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"

namespace Sdk {

class OverlayWidgets {
public:
    // On the overlay layer, above anything the game puts on screen.
    static Engine::GameObject* MakeCanvas(const std::string& name);
    // Covers its parent and swallows every tap, so nothing below it is reached.
    static Engine::GameObject* MakeBlocker(const std::string& name, Engine::GameObject* parent,
                                           Engine::Color color);
    // A rectangle of `size` anchored at `anchor` (0..1 on each axis) of its parent.
    static Engine::GameObject* MakePanel(const std::string& name, Engine::GameObject* parent,
                                         Engine::Vector2 anchor, Engine::Vector2 size, Engine::Color color);
    static Engine::GameObject* MakeLabel(const std::string& name, Engine::GameObject* parent,
                                         const std::string& text, int fontSize);
    static Engine::GameObject* MakeButton(const std::string& name, Engine::GameObject* parent,
                                          Engine::Vector2 anchor, Engine::Vector2 size,
                                          const std::string& caption, const Engine::Action& onClick);
};

}  // namespace Sdk
