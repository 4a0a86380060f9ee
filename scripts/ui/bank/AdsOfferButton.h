#pragma once
// The remove-ads offer's button in the main menu: its normal look in the offer's level band, the
// bonus look with the countdown during a bonus period; a tap opens the offer.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/ui/timers/CountdownTimer.h"

namespace Game {

class AdsOfferButton : public Engine::Component {
public:
    static constexpr const char* TimeLocalizationKey = "#timer_letters";

    Engine::Weak<Engine::Button> mainButton;
    Engine::Weak<Engine::GameObject> stateNormal;
    Engine::Weak<Engine::GameObject> stateBonus;
    Engine::Weak<VardixGames::UI::CountdownTimer> stateBonusTimer;

    // The button in the menu's row of feature buttons.
    static void Build(Engine::GameObject* row);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Open();
    void Refresh();
    void Hide();
};

}  // namespace Game
