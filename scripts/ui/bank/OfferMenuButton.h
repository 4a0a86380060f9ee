#pragma once
// The look of an offer's button in the main menu's row: a round button with the offer's icon and,
// under it, a pill for a countdown or a caption.

#include <string>

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"

namespace Engine {
class GameObject;
class Button;
}  // namespace Engine

namespace VardixGames::UI {
class CountdownTimer;
}

namespace Game {

struct OfferMenuButton {
    Engine::GameObject* root;
    Engine::Button* button;
    // The pill under the button ("Timer"), its countdown writing into its label.
    Engine::GameObject* timerPill;
    VardixGames::UI::CountdownTimer* timer;

    static OfferMenuButton Build(const std::string& name, Engine::GameObject* row, Engine::Vector2 position,
                                 const std::string& emoji, Engine::Color color);
};

}  // namespace Game
