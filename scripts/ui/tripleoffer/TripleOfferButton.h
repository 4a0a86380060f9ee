#pragma once
// The triple offer's button in the main menu: shown while the offer can be bought, with the
// countdown to the end of its cycle; a tap shows the offer again.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/ui/timers/CountdownTimer.h"

namespace Engine {
class GameObject;
}

namespace Game {

class OfferBehaviour;

class TripleOfferButton : public Engine::Component {
public:
    static constexpr const char* TimeLocalizationKey = "#timer_letters";

    Engine::Weak<Engine::Button> button;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    OfferBehaviour* tripleOfferBehaviour = nullptr;

    // The button in the menu's row of feature buttons.
    static void Build(Engine::GameObject* row);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void UpdateState();
    void Hide();
};

}  // namespace Game
