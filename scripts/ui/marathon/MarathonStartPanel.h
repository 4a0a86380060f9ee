#pragma once
// Announces a marathon the player has just joined; its button opens the table.

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MarathonStartPanel : public Tav::PanelBehaviour {
public:
    Engine::Weak<Engine::Button> startButton;

    static void Show();
    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void WhenStart();
};

}  // namespace Game
