#pragma once
// The remove-ads offer's popup: the pack that switches ads off for good, or during a bonus period
// the cheaper bonus pack with the countdown to the period's end.

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/iap/IAPPayment.h"
#include "libs/tav/PanelBehaviour.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/scheme/BankPackData.h"

namespace Game::Bank {

class AdsOfferPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* TimeLocalizationKey = "#timer_letters";

    Engine::Weak<Engine::Button> returnButton;
    Engine::Weak<Engine::Button> buyButton;
    Engine::Weak<Engine::Text> price;
    Engine::Weak<Engine::GameObject> normalState;
    Engine::Weak<Engine::GameObject> bonusState;
    Engine::Weak<VardixGames::UI::CountdownTimer> stateBonusTimer;
    std::optional<Scheme::BankPackData> packData;

    static Engine::GameObject* Build(Engine::GameObject* parent);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Buy();
    void Return();
    void OnPurchase(VardixGames::IAP::IAPPayment payment);
};

}  // namespace Game::Bank
