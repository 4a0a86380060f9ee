#pragma once
// The web payment store: products are sold through payments that the billing server creates and
// the player confirms on a payment page in the payment form. One purchase at a time; paid
// payments that never reached the game are granted by a restore, which also runs at start-up.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "libs/iap/StoreInterface.h"
#include "libs/yookassa/PaymentForm.h"
#include "libs/yookassa/YookassaGetTransactionsResponse.h"
#include "libs/yookassa/YookassaPaymentData.h"
#include "libs/yookassa/YookassaRetriveProductsResponse.h"

namespace Yookassa {

class StoreYookassa : public VardixGames::IAP::StoreInterface {
public:
    using EmailHandler = Engine::Delegate<void(const std::optional<std::string>& email)>;
    // Makes the payment form on the first purchase; null when it cannot be made.
    using FormMaker = std::function<PaymentForm*()>;

    static constexpr std::uint32_t TimeoutSeconds = 30;
    static constexpr std::uint32_t PriceListRetries = 10;
    static constexpr std::uint32_t RestoreRetries = 2;
    static constexpr const char* AnotherPurchaseInProgress = "Another product purchase is in progress";

    explicit StoreYookassa(FormMaker formMaker);

    void SetProducts(std::vector<VardixGames::IAP::IAPProduct>* products) override { products_ = products; }
    void Init() override;
    bool IsInited() const override { return isInited_; }
    void Buy(const std::string& productId) override;
    std::string GetPrice(const std::string& productId) const override;
    void RestorePurchases(const Engine::Action& successAction, const Engine::Action& completeAction) override;
    bool CanRestorePurchases() const override { return true; }

    void ProvideEmail(std::optional<std::string> email, EmailHandler emailHandler);
    // A new e-mail confirmed by the player; the handler keeps it in the profile.
    void SetEmail(const std::string& email);
    const std::optional<std::string>& Email() const { return email_; }

    bool IsPurchaseProcessing() const { return !currentPurchasing_.empty(); }
    const std::string& CurrentPurchasing() const { return currentPurchasing_; }

    void ShowForm();
    void FailCurrentPurchase();
    // The payment of the purchase in progress is paid: completion on the server, then the grant.
    void CompletePurchase(const YookassaPaymentData& data);

    Engine::LifeWatch LifeWatch() const { return life_.Watch(); }

private:
    void OnPrices(const YookassaRetriveProductsResponse& response);
    void OnPaidPayments(const YookassaGetTransactionsResponse& response);
    // Completes and grants one paid payment of a registered product, granted only once.
    void Deliver(const YookassaPaymentFullData& payment);
    bool IsRegistered(const std::string& productId) const;

    FormMaker formMaker_;
    PaymentForm* form_ = nullptr;
    Engine::LifeWatch formLife_;
    std::string currentPurchasing_;
    bool isInited_ = false;
    std::vector<VardixGames::IAP::IAPProduct>* products_ = nullptr;
    std::optional<std::string> email_;
    EmailHandler emailHandler_;
    Engine::Lifetime life_;
};

}  // namespace Yookassa
