#pragma once
// The screen of the web payment form: a full-screen sheet above every panel with the close
// button, the e-mail block, the message line and the area the payment page is laid over.

namespace Engine {
class GameObject;
}

namespace Game {

class YookassaBrowserGui {
public:
    YookassaBrowserGui() = delete;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    static void Register();
};

}  // namespace Game
