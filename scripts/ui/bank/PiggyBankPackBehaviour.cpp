/*
 * Extends the pack card with the saved coins and listens for purchases while it exists. Set writes
 * the coin count along with the usual pack content, and a payment for the piggy bank makes the
 * enclosing BankPanel refresh.
 */
#include "scripts/ui/bank/PiggyBankPackBehaviour.h"

#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/ui/bank/BankPanel.h"

namespace Game::Bank {

namespace {

// The signal's own handler type: a converted delegate would lose the identity Remove needs.
using PaymentHandler = VardixGames::Core::Signal<VardixGames::IAP::IAPPayment>::Handler;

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

// The count comes from the player's profile, not from the pack, so the label is only as fresh as
// the last Set.
void PiggyBankPackBehaviour::Set(const Scheme::BankPackData& data) {
    BankPackBehaviour::Set(data);
    if (auto* coins = coinsCounter.Get())
        coins->SetText(VardixGames::Core::StringUtils::ToDelimiterString(Profile::piggyBank->GetCoins()));
}

// The signal also carries payments for other packs, which are ignored here.
void PiggyBankPackBehaviour::OnPurchase(VardixGames::IAP::IAPPayment payment) {
    if (payment.alias != PackId)
        return;
    if (auto* bank = Object().GetComponentInParent<BankPanel>())
        bank->Refresh();
}

}  // namespace Game::Bank
