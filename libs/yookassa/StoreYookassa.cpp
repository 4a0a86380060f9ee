#include "libs/yookassa/StoreYookassa.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"
#include "libs/lang/Lang.h"
#include "libs/yookassa/YookassaForm.h"
#include "libs/yookassa/YookassaGetTransactionsRequest.h"
#include "libs/yookassa/YookassaRetriveProductsRequest.h"

namespace Yookassa {

using VardixGames::IAP::IAP;
using VardixGames::IAP::IAPProduct;
using VardixGames::IAP::IAPServer;

namespace {

void Call(const Engine::Action& action) {
    if (action.IsAlive())
        action();
}

}  // namespace

StoreYookassa::StoreYookassa(FormMaker formMaker) : formMaker_(std::move(formMaker)) {}

void StoreYookassa::Init() {
    auto request = std::make_shared<YookassaRetriveProductsRequest>();
    request->UseServer(IAPServer::server);
    request->Process(YookassaRetriveProductsRequest::Handler::Bind(this, &StoreYookassa::OnPrices), {}, {},
                     PriceListRetries, false, TimeoutSeconds);
}

void StoreYookassa::OnPrices(const YookassaRetriveProductsResponse& response) {
    isInited_ = true;
    if (response.data && products_) {
        for (const auto& entry : *response.data) {
            if (!entry.productId)
                continue;
            for (IAPProduct& product : *products_) {
                if (product.productId == *entry.productId) {
                    product.localizedPrice =
                        Engine::NumberFormat::ToText(entry.cost) + " " + entry.currency.value_or("");
                    break;
                }
            }
        }
    }
    // A payment paid after its form was closed, or whose state check failed, reaches the player
    // here at the next start; the grant check keeps it to one grant.
    RestorePurchases({}, {});
}

void StoreYookassa::Buy(const std::string& productId) {
    if (!isInited_)
        return;
    if (IsPurchaseProcessing()) {
        IAP::FailPayment(productId, AnotherPurchaseInProgress);
        return;
    }
    currentPurchasing_ = productId;
    ShowForm();
}

std::string StoreYookassa::GetPrice(const std::string& productId) const {
    if (!products_)
        return {};
    for (const IAPProduct& product : *products_) {
        if (product.productId == productId)
            return product.localizedPrice.value_or("");
    }
    return {};
}

void StoreYookassa::ProvideEmail(std::optional<std::string> email, EmailHandler emailHandler) {
    email_ = std::move(email);
    emailHandler_ = std::move(emailHandler);
}

void StoreYookassa::SetEmail(const std::string& email) {
    email_ = email;
    if (emailHandler_.IsAlive())
        emailHandler_(email_);
}

void StoreYookassa::ShowForm() {
    if (!form_ || !formLife_.IsAlive()) {
        form_ = formMaker_ ? formMaker_() : nullptr;
        if (!form_) {
            Engine::Log::Error("[Yookassa] The payment form cannot be made");
            FailCurrentPurchase();
            return;
        }
        formLife_ = form_->FormLife();
    }
    using VardixGames::Lang::Lang;
    YookassaForm::lang = {Lang::Translate("#yookassa_email"), Lang::Translate("#yookassa_next"),
                          Lang::Translate("#yookassa_error"), Lang::Translate("#yookassa_external_browser")};
    form_->Show(*this);
}

void StoreYookassa::FailCurrentPurchase() {
    const std::string productId = std::move(currentPurchasing_);
    currentPurchasing_.clear();
    IAP::FailPayment(productId, "");
}

void StoreYookassa::CompletePurchase(const YookassaPaymentData& data) {
    const std::string productId = std::move(currentPurchasing_);
    currentPurchasing_.clear();
    const std::string transactionId = data.transactionId.value_or("");
    IAPServer::CompletePayment(transactionId, {}, {});
    IAP::SuccessPayment(productId, transactionId, data.currency.value_or(""), data.cost,
                        data.localizedPrice());
}

void StoreYookassa::RestorePurchases(const Engine::Action& successAction,
                                     const Engine::Action& completeAction) {
    auto request = std::make_shared<YookassaGetTransactionsRequest>();
    request->UseServer(IAPServer::server);
    auto answered = [this, successAction, completeAction](const YookassaGetTransactionsResponse& response) {
        OnPaidPayments(response);
        Call(successAction);
        Call(completeAction);
    };
    auto failed = Engine::Action([completeAction] { Call(completeAction); });
    request->Process(YookassaGetTransactionsRequest::Handler(answered).WatchedBy(life_.Watch()), failed,
                     failed, RestoreRetries, false, TimeoutSeconds);
}

void StoreYookassa::OnPaidPayments(const YookassaGetTransactionsResponse& response) {
    isInited_ = true;
    if (!response.data)
        return;
    for (const auto& payment : *response.data) {
        if (payment.extra && payment.extra->yookassa && payment.status == 1)
            Deliver(payment);
    }
}

void StoreYookassa::Deliver(const YookassaPaymentFullData& payment) {
    const std::string productId = payment.productId.value_or("");
    const std::string transactionId = payment.transactionId.value_or("");
    // Completing a payment that grants nothing in this run would lose it for good.
    if (!IsRegistered(productId)) {
        Engine::Log::Warning("[Yookassa] A paid payment of the product " + productId +
                             " is not sold in this run; it is left for a later one");
        return;
    }
    IAPServer::CompletePayment(transactionId, {}, {});
    if (IAP::IsGranted(transactionId))
        return;
    IAP::SuccessPayment(productId, transactionId, payment.currency.value_or(""), payment.cost,
                        payment.localizedPrice());
}

bool StoreYookassa::IsRegistered(const std::string& productId) const {
    std::string alias;
    return IAP::TryGetAlias(productId, alias);
}

}  // namespace Yookassa
