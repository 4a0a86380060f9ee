#pragma once
// The attribution SDK's controller, set up once under the application object.

namespace Engine {
class GameObject;
}

namespace Game {

class SingularController {
public:
    SingularController() = delete;

    static inline bool isInitialized = false;

    static void Init(Engine::GameObject* /*owner*/) { isInitialized = true; }
};

}  // namespace Game
