#pragma once
// The game's side of purchases: at start-up it chooses the store, registers every bank pack
// sold there and starts the billing client; a successful purchase is granted once per
// transaction, recorded in the purchase history and saved to disk before the store is told.

#include <string>

#include "engine/base/Delegate.h"
#include "libs/core/Signal.h"
#include "libs/iap/IAPPayment.h"
#include "scripts/scheme/BankPackData.h"

namespace Game {

class IAPManager {
public:
    IAPManager() = delete;

    static constexpr const char* ProjectName = "mirolan";
    static constexpr const char* PiggyBankPack = "piggyBank";

    // Fired with the pack id after a grant.
    static inline VardixGames::Core::Signal<std::string>& onPurchaseSuccess =
        *new VardixGames::Core::Signal<std::string>;
    static inline VardixGames::Core::Signal<std::string>& onPurchaseEnded =
        *new VardixGames::Core::Signal<std::string>;
    // Reported in the purchase meta; purchases delivered before the player buys count as restored.
    static inline bool isRestore = true;
    static inline bool isInitialized = false;

    static bool IsYookassaStore();
    // Once per run; a second scene load keeps the store of the first.
    static void Init();
    static void BuyProduct(const Scheme::BankPackData& packData);
    static void RestorePurchases(const Engine::Action& successAction = {},
                                 const Engine::Action& completeAction = {});

    static void Reset();

private:
    static void WhenSuccess(const VardixGames::IAP::IAPPayment& payment);
    static void WhenEnded(const std::string& alias);
    static bool IsGranted(const std::string& transactionId);
};

}  // namespace Game
