#pragma once
// Registers the triple offer's popup, whose widgets cannot be seen beside the panel registry.

namespace Engine {
class GameObject;
}

namespace Game {

class TripleOfferScreens {
public:
    TripleOfferScreens() = delete;

    static void Register();
    static Engine::GameObject* BuildPanel(Engine::GameObject* parent);
};

}  // namespace Game
