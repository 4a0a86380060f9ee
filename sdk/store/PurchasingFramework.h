#pragma once
// The platform store's purchasing framework as the game's store calls it: services start,
// initialisation with the product list, purchases, confirmation of pending ones, the deferred
// check and restore.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "sdk/store/StoreListener.h"

namespace Sdk {

class PurchasingFramework {
public:
    using Completion = Engine::Delegate<void(bool success, const std::string& error)>;

    virtual ~PurchasingFramework() = default;

    // The engine services' start with an environment name; done(false, error) when it fails.
    virtual void InitializeServices(const std::string& environment, const Completion& done) = 0;
    virtual void Initialize(const StoreListener& listener,
                            const std::vector<ProductDefinition>& products) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Confirms the purchase that the product record carries (by its transaction id).
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    virtual bool IsPurchasedProductDeferred(const StoreProduct& product) const = 0;
    // Delivers owned and unconfirmed purchases again through processPurchase, then done.
    virtual void RestoreTransactions(const Completion& done) = 0;
};

}  // namespace Sdk
