#include "scripts/ui/bank/PiggyBankPackBehaviour.h"

#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/ui/bank/BankPanel.h"

namespace Game::Bank {

namespace {

using PaymentHandler = Engine::Delegate<void(const VardixGames::IAP::IAPPayment&)>;

}  // namespace

void PiggyBankPackBehaviour::Awake() {
    BankPackBehaviour::Awake();
    VardixGames::IAP::IAP::onPurchaseSuccess.Add(
        PaymentHandler::Bind(this, &PiggyBankPackBehaviour::OnPurchase));
}

void PiggyBankPackBehaviour::OnDestroy() {
    VardixGames::IAP::IAP::onPurchaseSuccess.Remove(
        PaymentHandler::Bind(this, &PiggyBankPackBehaviour::OnPurchase));
}

void PiggyBankPackBehaviour::Set(const Scheme::BankPackData& data) {
    BankPackBehaviour::Set(data);
    if (auto* coins = coinsCounter.Get())
        coins->SetText(VardixGames::Core::StringUtils::ToDelimiterString(Profile::piggyBank->GetCoins()));
}

void PiggyBankPackBehaviour::OnPurchase(const VardixGames::IAP::IAPPayment& payment) {
    if (payment.alias != PackId)
        return;
    if (auto* bank = Object().GetComponentInParent<BankPanel>())
        bank->Refresh();
}

}  // namespace Game::Bank
