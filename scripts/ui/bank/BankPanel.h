#pragma once
// The bank: the packs the player can buy now, in fixed sections (remove ads, piggy bank, the
// starter or pro bundle, the big bundles, the coin packs), the coins held, and the way back to
// the main menu or the level.

#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/iap/IAPPayment.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ui/bank/BankPackBehaviour.h"
#include "scripts/ui/bank/PiggyBankPackBehaviour.h"
#include "scripts/ui/menu/BottomMenuComponent.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Game::Bank {

class BankPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* RemoveAdsId = "removeAds";
    static constexpr const char* PiggyBankId = "piggyBank";
    static constexpr const char* StarterBundleId = "starterBundle";
    static constexpr const char* ProBundleId = "proBundle";
    static constexpr const char* BundleIds[] = {"superBundle", "megaBundle", "impossibleBundle"};
    static constexpr const char* GoldIds[] = {"gold1", "gold2", "gold3", "gold4", "gold5"};
    static constexpr const char* TitleKey = "#bank_header";

    Engine::Weak<Engine::Button> returnButton;
    Engine::Weak<Engine::Text> coinsText;
    Engine::Weak<Engine::RectTransform> content;
    Engine::Weak<BottomMenuComponent> menu;
    Engine::Weak<BankPackBehaviour> removeAdsBundle;
    Engine::Weak<BankPackBehaviour> starterBundle;
    Engine::Weak<BankPackBehaviour> proBundle;
    Engine::Weak<BankPackBehaviour> standardBundle;
    Engine::Weak<BankPackBehaviour> standardPack;
    Engine::Weak<PiggyBankPackBehaviour> piggyBundle;
    // The card copies of the last refresh.
    std::vector<Engine::Weak<BankPackBehaviour>> bundles;
    std::vector<Engine::Weak<BankPackBehaviour>> packs;

    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearCopies();
    // A shown copy of the template named after the pack and filled with it, under the template's parent.
    BankPackBehaviour* Copy(const Engine::Weak<BankPackBehaviour>& card, const Scheme::BankPackData& pack);
    void ShowSectionsWithCards();
    void OnPurchase(VardixGames::IAP::IAPPayment payment);
    void Return();
};

}  // namespace Game::Bank
