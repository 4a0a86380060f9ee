#pragma once
// The daily gift's button in the main menu, with a badge counting the gifts waiting.

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
}

namespace Game {

class DailyGiftButton : public Engine::Component {
public:
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::GameObject> notifyGo;
    Engine::Weak<Engine::Text> notifyText;

    // The button's tree under `parent`, at `position`.
    static DailyGiftButton* Build(Engine::GameObject* parent, Engine::Vector2 position);

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTap();
};

}  // namespace Game
