#pragma once
// The purchase module's facade: the registered products, the one store behind them, purchases,
// prices and restores by alias, and the signals that tell the game how each purchase ended.
// Granting is the listeners' business.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/routine/CancellationToken.h"
#include "engine/routine/RoutineHandle.h"
#include "libs/core/Signal.h"
#include "libs/iap/IAPPayment.h"
#include "libs/iap/IAPProduct.h"
#include "libs/iap/StoreInterface.h"

namespace VardixGames::IAP {

class IAP {
public:
    IAP() = delete;

    using TextProvider = Engine::Delegate<std::string()>;
    using GrantCheck = Engine::Delegate<bool(const std::string& transactionId)>;

    // Live for the process (never destroyed at exit); Reset empties them.
    static inline Core::Signal<IAPPayment>& onPurchaseSuccess = *new Core::Signal<IAPPayment>;
    static inline Core::Signal<std::string>& onPurchaseFailed = *new Core::Signal<std::string>;
    static inline Core::Signal<std::string>& onPurchaseEnded = *new Core::Signal<std::string>;
    static inline std::unique_ptr<StoreInterface>& store = *new std::unique_ptr<StoreInterface>;
    static inline std::vector<IAPProduct>& products = *new std::vector<IAPProduct>;
    static inline TextProvider& countryProvider = *new TextProvider;
    static inline TextProvider& metaProvider = *new TextProvider;
    // Whether the game has already granted a transaction; a store then confirms the purchase
    // without a second success.
    static inline GrantCheck& grantCheck = *new GrantCheck;

    static std::string GetPlatform() { return "google"; }

    static void AddProduct(const std::string& alias, const std::string& productId,
                           Sdk::ProductType productType);
    static void AddProduct(IAPProduct product);
    static void InitServer(const std::string& baseUrl, const std::string& projectName, bool serverValidation);
    // Null customStore: the platform store.
    static void Init(TextProvider countryProvider, TextProvider metaProvider,
                     std::unique_ptr<StoreInterface> customStore);

    static void Buy(const std::string& alias);
    static std::string GetPrice(const std::string& alias);
    static std::optional<std::string> GetCountry();
    static std::optional<std::string> GetProjectMeta();
    static bool TryGetAlias(const std::string& productId, std::string& alias);
    static bool IsGranted(const std::string& transactionId);

    static void SuccessPayment(const std::string& productId, const std::string& transactionId,
                               const std::string& currencyCode, double price, const std::string& stringPrice);
    static void FailPayment(const std::string& productId, const std::string& reason);
    static void RestorePurchases(const Engine::Action& successAction, const Engine::Action& completeAction);

    // Runs the callback in the first frame the store is initialised, unless the token is
    // cancelled or the time-out passes first (then a warning, no callback).
    static Engine::RoutineHandle AsyncAwaitOnInit(Engine::Action callback, Engine::CancellationToken token,
                                                  float timeoutSeconds);

    static bool IsStoreInited() { return store && store->IsInited(); }

    // Back to the state of a new process (tests).
    static void Reset();

private:
    static const IAPProduct* FindByAlias(const std::string& alias);
};

}  // namespace VardixGames::IAP
