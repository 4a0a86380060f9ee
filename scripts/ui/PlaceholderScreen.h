#pragma once
// The stand-in tree of a screen not built yet: a full-screen backdrop with the screen's name and
// a close button, on a plain panel behaviour, so the panel can be shown and closed.

#include <string>

namespace Engine {
class GameObject;
}

namespace Game {

class PlaceholderScreen {
public:
    PlaceholderScreen() = delete;

    // The root is named `name`; the button is "CloseButton".
    static Engine::GameObject* Build(const std::string& name, Engine::GameObject* parent);
};

}  // namespace Game
