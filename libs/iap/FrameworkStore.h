#pragma once
// A store over the platform's purchasing framework (Sdk::PlatformStore): starts it with the
// registered products, buys, prices and restores through it, and sends every delivered purchase
// to the billing server. A purchase is granted only on a verdict that accepts it: the success
// (whose listeners grant and save) comes first, then the confirmation to the framework, then the
// completion to the server, so a kill at any point leaves the purchase pending, never lost. The
// three platform stores differ only in their traits.

#include <set>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "libs/iap/StoreInterface.h"
#include "libs/iap/ValidateReceiptResponse.h"
#include "sdk/store/PurchasingFramework.h"

namespace VardixGames::IAP {

struct StoreTraits {
    const char* environment = "production";  // the services' environment name
    bool logsProducts = false;               // "[IAP] Add product ..." per product
    bool checksDeferred = false;             // a deferred purchase answers Pending
    bool usesServerTransactionId = false;    // else the framework's own transaction id
    bool restoresThroughFramework = false;   // else restore succeeds and completes at once
};

class FrameworkStore : public StoreInterface {
public:
    void SetProducts(std::vector<IAPProduct>* products) override;
    void Init() override;
    bool IsInited() const override { return controller_ != nullptr; }
    void Buy(const std::string& productId) override;
    std::string GetPrice(const std::string& productId) const override;
    void RestorePurchases(const Engine::Action& successAction, const Engine::Action& completeAction) override;
    bool CanRestorePurchases() const override { return traits_.restoresThroughFramework; }

    Engine::LifeWatch LifeWatch() const { return life_.Watch(); }

protected:
    explicit FrameworkStore(StoreTraits traits);

private:
    void WhenServicesStarted(bool success, const std::string& error);
    void WhenInitialized();
    void WhenInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message);
    Sdk::ProcessingResult ProcessPurchase(const Sdk::StoreProduct& product);
    void WhenVerdict(const Sdk::StoreProduct& product, const ValidateReceiptResponse& response);
    void WhenPurchaseFailed(const Sdk::StoreProduct& product, Sdk::PurchaseFailureReason reason);

    StoreTraits traits_;
    Sdk::PurchasingFramework& framework_;
    std::vector<Sdk::ProductDefinition> builder_;
    Sdk::PurchasingFramework* controller_ = nullptr;  // set once the framework is initialised
    bool started_ = false;
    // Framework transaction ids whose validation is in flight: a repeat delivery meanwhile waits.
    std::set<std::string> validating_;
    Engine::Lifetime life_;
};

}  // namespace VardixGames::IAP
