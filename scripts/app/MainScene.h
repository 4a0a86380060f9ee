#pragma once
// The main scene as the player gets it: the application with its sounds and item icons, the
// start-up, the panel canvases, every screen's builder and, in a window, the SDK overlays. Loading
// it again in the same process restarts the game.

namespace Engine {
class GameObject;
}

namespace Game {

class MainScene {
public:
    MainScene() = delete;

    // The engine (host, backend, store, UI) must be set up; the start-up runs from the next frame.
    static Engine::GameObject* Load(bool windowed);
};

}  // namespace Game
