#pragma once
// The piggy bank's card in the bank: a pack card that also shows the coins saved. The purchase
// manager breaks the bank when its pack is bought; the card only brings the screen up to date.

#include "engine/scene/Weak.h"
#include "engine/ui/Text.h"
#include "libs/iap/IAPPayment.h"
#include "scripts/ui/bank/BankPackBehaviour.h"

namespace Game::Bank {

class PiggyBankPackBehaviour : public BankPackBehaviour {
public:
    static constexpr const char* PackId = "piggyBank";

    Engine::Weak<Engine::Text> coinsCounter;

    void Set(const Scheme::BankPackData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchase(VardixGames::IAP::IAPPayment payment);
};

}  // namespace Game::Bank
