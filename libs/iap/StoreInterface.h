#pragma once
// What the purchase module asks of a store: the product list, start-up, purchases, prices and
// the restore of earlier purchases.

#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "libs/iap/IAPProduct.h"

namespace VardixGames::IAP {

class StoreInterface {
public:
    virtual ~StoreInterface() = default;

    // The list stays owned by the purchase module and outlives the store.
    virtual void SetProducts(std::vector<IAPProduct>* products) = 0;
    virtual void Init() = 0;
    virtual bool IsInited() const = 0;
    virtual void Buy(const std::string& productId) = 0;
    virtual std::string GetPrice(const std::string& productId) const = 0;
    virtual void RestorePurchases(const Engine::Action& successAction,
                                  const Engine::Action& completeAction) = 0;
    virtual bool CanRestorePurchases() const = 0;
};

}  // namespace VardixGames::IAP
