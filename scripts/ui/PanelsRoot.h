#pragma once
// The main scene's panel canvases, one per UI::Canvas value from the level field up to the
// effects, under one root that carries the panel manager.

namespace Engine {
class GameObject;
}

namespace Game {

class PanelsRoot {
public:
    PanelsRoot() = delete;

    // The root "Panels"; its manager knows the canvases, so panels can be shown from here on.
    static Engine::GameObject* Build(Engine::GameObject* parent = nullptr);
};

}  // namespace Game
