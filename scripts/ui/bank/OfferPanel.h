#pragma once
// The starter or pro offer's popup: what the pack gives, its benefit and price, a buy button and a
// way out. Shown with the pack as its argument.

#include <optional>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/iap/IAPPayment.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/scheme/BankPackData.h"
#include "scripts/ui/bank/BankPackItem.h"

namespace Engine {
class GameObject;
}

namespace Game::Bank {

class OfferPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* BenefitFormat = "{0}%";

    Engine::Weak<Engine::Button> returnButton;
    Engine::Weak<Engine::Button> buyButton;
    Engine::Weak<Engine::Text> price;
    Engine::Weak<Engine::Text> benefitLabel;
    std::vector<BankPackItem> items;
    std::optional<Scheme::BankPackData> packData;

    // The popup under `parent`, titled with the pack's name key.
    static Engine::GameObject* Build(Engine::GameObject* parent, const char* titleKey);
    static Engine::GameObject* BuildStarter(Engine::GameObject* parent);
    static Engine::GameObject* BuildPro(Engine::GameObject* parent);

    // Argument: the pack (Scheme::BankPackData).
    void OnShow(const Tav::ShowData& data) override;
    void Set(const Scheme::BankPackData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Buy();
    void Return();
    void OnPurchase(VardixGames::IAP::IAPPayment payment);
};

}  // namespace Game::Bank
