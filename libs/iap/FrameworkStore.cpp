#include "libs/iap/FrameworkStore.h"

#include "engine/base/Log.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"
#include "libs/iap/PurchaseVerdict.h"
#include "sdk/store/PlatformStore.h"

namespace VardixGames::IAP {

FrameworkStore::FrameworkStore(StoreTraits traits)
    : traits_(traits), framework_(Sdk::PlatformStore::Current()) {}

void FrameworkStore::SetProducts(std::vector<IAPProduct>* products) {
    for (const IAPProduct& product : *products) {
        if (traits_.logsProducts)
            Engine::Log::Message("[IAP] Add product " + product.productId + " " +
                                 std::string(Sdk::ProductTypeName(product.productType)) + " ");
        builder_.push_back({product.productId, product.productType});
    }
}

void FrameworkStore::Init() {
    if (started_)
        return;
    started_ = true;
    framework_.InitializeServices(traits_.environment, Sdk::PurchasingFramework::Completion::Bind(
                                                           this, &FrameworkStore::WhenServicesStarted));
}

void FrameworkStore::WhenServicesStarted(bool success, const std::string& error) {
    if (!success) {
        Engine::Log::Error("[IAP] The store services did not start: " + error);
        return;
    }
    Sdk::StoreListener listener;
    listener.initialized = Engine::Action::Bind(this, &FrameworkStore::WhenInitialized);
    listener.initializeFailed =
        decltype(listener.initializeFailed)::Bind(this, &FrameworkStore::WhenInitializeFailed);
    listener.processPurchase =
        decltype(listener.processPurchase)::Bind(this, &FrameworkStore::ProcessPurchase);
    listener.purchaseFailed =
        decltype(listener.purchaseFailed)::Bind(this, &FrameworkStore::WhenPurchaseFailed);
    framework_.Initialize(listener, builder_);
}

void FrameworkStore::WhenInitialized() {
    Engine::Log::Message("In-App Purchasing successfully initialized");
    controller_ = &framework_;
}

void FrameworkStore::WhenInitializeFailed(Sdk::InitializationFailureReason reason,
                                          const std::string& message) {
    const std::string name(Sdk::InitializationFailureReasonName(reason));
    Engine::Log::Error(message.empty() ? "In-App Purchasing initialize failed: " + name
                                       : "In-App Purchasing initialize failed: " + name + " " + message);
}

void FrameworkStore::Buy(const std::string& productId) {
    if (controller_)
        controller_->InitiatePurchase(productId);
}

std::string FrameworkStore::GetPrice(const std::string& productId) const {
    if (!controller_)
        return {};
    const auto product = controller_->FindProduct(productId);
    return product ? product->metadata.localizedPriceString : std::string();
}

void FrameworkStore::RestorePurchases(const Engine::Action& successAction,
                                      const Engine::Action& completeAction) {
    auto run = [](const Engine::Action& action) {
        if (action.IsAlive())
            action();
    };
    if (!traits_.restoresThroughFramework) {
        run(successAction);
        run(completeAction);
        return;
    }
    framework_.RestoreTransactions(
        Sdk::PurchasingFramework::Completion([run, successAction, completeAction](bool success,
                                                                                  const std::string& error) {
            if (success) {
                Engine::Log::Message("[IAP] Transactions restoration completed");
                run(successAction);
            } else {
                Engine::Log::Message("[IAP] Transactions restoration failed with error: '" + error + "'");
            }
            run(completeAction);
        }).WatchedBy(LifeWatch()));
}

Sdk::ProcessingResult FrameworkStore::ProcessPurchase(const Sdk::StoreProduct& product) {
    const std::string& productId = product.definition.id;
    if (!IAPServer::useServerValidation) {
        // A receipt alone proves nothing: without the billing server nothing is granted.
        Engine::Log::Warning("[IAP] Receipt validation is off; the purchase of " + productId +
                             " stays pending");
        return Sdk::ProcessingResult::Pending;
    }
    if (traits_.checksDeferred && framework_.IsPurchasedProductDeferred(product))
        return Sdk::ProcessingResult::Pending;
    std::string alias;
    if (!IAP::TryGetAlias(productId, alias)) {
        Engine::Log::Warning("[IAP] The purchase of " + productId +
                             " is for no registered product; it stays pending");
        return Sdk::ProcessingResult::Pending;
    }
    if (!product.hasReceipt) {
        Engine::Log::Warning("[IAP] The purchase of " + productId +
                             " came without a receipt; it stays pending");
        return Sdk::ProcessingResult::Pending;
    }
    if (!IAPServer::server || !validating_.insert(product.transactionId).second)
        return Sdk::ProcessingResult::Pending;

    ValidateReceiptData data;
    data.productId = productId;
    data.cost = static_cast<float>(product.metadata.localizedPrice);
    data.currency = product.metadata.isoCurrencyCode;
    data.receipt = product.receipt;
    data.country = IAP::GetCountry();
    data.deviceId = Core::PlatformUtils::GetDeviceId();
    data.osVersion = Core::PlatformUtils::GetOSVersion();
    data.stat->project = IAP::GetProjectMeta();
    const std::string transactionId = product.transactionId;
    IAPServer::ValidateReceipt(
        std::move(data),
        Engine::Delegate<void(const ValidateReceiptResponse&)>([this, product](
                                                                   const ValidateReceiptResponse& answer) {
            WhenVerdict(product, answer);
        }).WatchedBy(LifeWatch()),
        Engine::Action([this, transactionId] { validating_.erase(transactionId); }).WatchedBy(LifeWatch()));
    return Sdk::ProcessingResult::Pending;
}

void FrameworkStore::WhenVerdict(const Sdk::StoreProduct& product, const ValidateReceiptResponse& response) {
    validating_.erase(product.transactionId);
    const std::string& productId = product.definition.id;
    const PurchaseVerdict verdict =
        PurchaseVerdict::Judge(response, product.definition.type, traits_.usesServerTransactionId,
                               product.transactionId, IAP::grantCheck);
    if (!verdict.malformed.empty()) {
        Engine::Log::Error("[IAP] The billing server's verdict on " + productId + " is unreadable (" +
                           verdict.malformed + "); the purchase stays pending");
        return;
    }
    if (verdict.action == PurchaseVerdict::Action::Reject)
        return;
    if (verdict.action == PurchaseVerdict::Action::Grant) {
        IAP::SuccessPayment(productId, verdict.transactionId, product.metadata.isoCurrencyCode,
                            product.metadata.localizedPrice, product.metadata.localizedPriceString);
    } else {
        Engine::Log::Message("[IAP] The purchase of " + productId +
                             " was granted before; it is confirmed without a second grant");
    }
    if (controller_)
        controller_->ConfirmPendingPurchase(product);
    if (verdict.NeedsCompletion())
        IAPServer::CompletePayment(verdict.transactionId, {}, {});
}

void FrameworkStore::WhenPurchaseFailed(const Sdk::StoreProduct& product, Sdk::PurchaseFailureReason reason) {
    Engine::Log::Message("Purchase failed - Product: '" + product.definition.id +
                         "', PurchaseFailureReason: " + std::string(Sdk::PurchaseFailureReasonName(reason)));
    IAP::FailPayment(product.definition.id, std::string(Sdk::PurchaseFailureReasonName(reason)));
}

}  // namespace VardixGames::IAP
