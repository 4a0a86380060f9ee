#include "sdk/store/SimulatedStore.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "sdk/common/RandomText.h"
#include "sdk/common/UnixClock.h"
#include "sdk/store/LoopbackUrl.h"
#include "sdk/store/StoreReceipt.h"

namespace Sdk {

namespace {

std::string NewOrderId() {
    return "GPA." + RandomText::Digits(4) + "-" + RandomText::Digits(4) + "-" + RandomText::Digits(4) + "-" +
           RandomText::Digits(5);
}

}  // namespace

SimulatedStore::SimulatedStore(StoreSettings settings) : initialSettings_(std::move(settings)) {
    Reset();
}

SimulatedStore& SimulatedStore::Shared() {
    static SimulatedStore* store =
        new SimulatedStore(StoreSettings::FromEnvironment());  // outlives static users
    return *store;
}

void SimulatedStore::Reset() {
    Restart();
    calls_.Clear();
    Configure(initialSettings_);
    sheet_ = nullptr;
    initMode_ = StoreInitMode::Normal;
    initFrames_ = 2;
    initFailure_.reset();
    servicesError_.reset();
    restoreError_.reset();
    choices_.clear();
    defaultChoice_ = SheetChoice::Buy;
    confirmLost_ = false;
    receiptMissing_ = false;
}

void SimulatedStore::Restart() {
    answers_.Clear();
    listener_ = {};
    products_.clear();
    initialized_ = false;
    initializing_ = false;
    purchasing_ = false;
    ledger_ = {};
    signer_.reset();
}

void SimulatedStore::Configure(const StoreSettings& settings) {
    settings_ = settings;
    catalogue_ =
        settings.catalogueFile.empty() ? StoreCatalogue() : StoreCatalogue::FromFile(settings.catalogueFile);
}

void SimulatedStore::ScriptInit(StoreInitMode mode, int initFrames) {
    initMode_ = mode;
    initFrames_ = initFrames;
}

void SimulatedStore::ScriptInitFailure(InitializationFailureReason reason, std::string message) {
    initFailure_ = {reason, std::move(message)};
}

void SimulatedStore::ScriptServicesFailure(std::string error) {
    servicesError_ = std::move(error);
}

void SimulatedStore::ScriptRestoreFailure(std::string error) {
    restoreError_ = std::move(error);
}

std::optional<std::string> SimulatedStore::RefusalReason() const {
    if (!settings_.development)
        return "the simulated store runs only with the development setting";
    if (!LoopbackUrl::IsLoopback(settings_.billingUrl))
        return "the billing server is not on this machine";
    return std::nullopt;
}

// Start-up ------------------------------------------------------------------------------------

void SimulatedStore::InitializeServices(const std::string& environment, const Completion& done) {
    calls_.Add("InitializeServices", {{"environment", environment}});
    const std::optional<std::string> error = servicesError_;
    answers_.Post("InitializeServices", [done, error] {
        if (done.IsAlive())
            done(!error, error.value_or(""));
    });
}

void SimulatedStore::Initialize(const StoreListener& listener,
                                const std::vector<ProductDefinition>& products) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ProductDefinition& product : products)
        list.push_back({{"id", product.id}, {"type", ProductTypeName(product.type)}});
    calls_.Add("Initialize", {{"products", list}});
    if (initialized_ || initializing_) {
        Engine::Log::Warning("[SimulatedStore] Initialize called again; ignored");
        return;
    }
    listener_ = listener;
    products_ = products;
    if (initMode_ == StoreInitMode::Never)
        return;
    initializing_ = true;
    answers_.Post("initialized or initializeFailed",
                  Engine::Action::Bind(this, &SimulatedStore::AnswerInitialize), initFrames_);
}

void SimulatedStore::AnswerInitialize() {
    initializing_ = false;
    auto fail = [this](InitializationFailureReason reason, const std::string& message) {
        if (listener_.initializeFailed.IsAlive())
            listener_.initializeFailed(reason, message);
    };
    if (const auto refusal = RefusalReason()) {
        Engine::Log::Error("[SimulatedStore] Refusing to start: " + *refusal);
        fail(InitializationFailureReason::PurchasingUnavailable, *refusal);
        return;
    }
    if (initFailure_) {
        fail(initFailure_->first, initFailure_->second);
        return;
    }
    const bool anyAvailable =
        std::any_of(products_.begin(), products_.end(),
                    [this](const ProductDefinition& p) { return ProductOf(p.id).availableToPurchase; });
    if (!anyAvailable) {
        fail(InitializationFailureReason::NoProductsAvailable, "");
        return;
    }
    signer_ = ReceiptSigner::ForFolder(settings_.folder);
    if (!signer_) {
        fail(InitializationFailureReason::PurchasingUnavailable, "the receipt key cannot be kept");
        return;
    }
    ledger_.Load(settings_.folder);
    initialized_ = true;
    if (listener_.initialized.IsAlive())
        listener_.initialized();
    DeliverUnconfirmed();
}

// Products ------------------------------------------------------------------------------------

ProductType SimulatedStore::TypeOf(const std::string& productId) const {
    for (const ProductDefinition& product : products_) {
        if (product.id == productId)
            return product.type;
    }
    for (const LedgerEntry& entry : ledger_.Entries()) {
        if (entry.productId == productId)
            return entry.type;
    }
    return ProductType::Consumable;
}

StoreProduct SimulatedStore::ProductOf(const std::string& productId) const {
    StoreProduct product;
    product.definition = {productId, TypeOf(productId)};
    const bool requested = std::any_of(products_.begin(), products_.end(),
                                       [&](const ProductDefinition& p) { return p.id == productId; });
    if (const auto entry = catalogue_.Find(productId)) {
        product.availableToPurchase = requested && entry->available;
        product.metadata = {entry->priceText, entry->currency, entry->price, entry->title,
                            entry->description};
    }
    return product;
}

std::vector<StoreProduct> SimulatedStore::Products() const {
    std::vector<StoreProduct> products;
    if (!initialized_)
        return products;
    for (const ProductDefinition& definition : products_)
        products.push_back(ProductOf(definition.id));
    return products;
}

std::optional<StoreProduct> SimulatedStore::FindProduct(const std::string& productId) const {
    const bool known = std::any_of(products_.begin(), products_.end(),
                                   [&](const ProductDefinition& p) { return p.id == productId; });
    if (!initialized_ || !known)
        return std::nullopt;
    return ProductOf(productId);
}

// Purchases -----------------------------------------------------------------------------------

void SimulatedStore::InitiatePurchase(const std::string& productId) {
    calls_.Add("InitiatePurchase", {{"productId", productId}});
    if (purchasing_) {
        Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    purchasing_ = initialized_;
    answers_.Post("processPurchase or purchaseFailed", [this, productId] { AnswerPurchase(productId); });
}

void SimulatedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    const StoreProduct product = ProductOf(productId);
    answers_.Post("purchaseFailed", [this, product, reason] {
        if (listener_.purchaseFailed.IsAlive())
            listener_.purchaseFailed(product, reason);
    });
}

void SimulatedStore::AnswerPurchase(const std::string& productId) {
    const StoreProduct product = ProductOf(productId);
    auto refuse = [&](PurchaseFailureReason reason) {
        purchasing_ = false;
        if (listener_.purchaseFailed.IsAlive())
            listener_.purchaseFailed(product, reason);
    };
    if (!initialized_) {
        Engine::Log::Warning("[SimulatedStore] Purchase of " + productId +
                             " before the store is initialised");
        return refuse(PurchaseFailureReason::PurchasingUnavailable);
    }
    if (!product.availableToPurchase)
        return refuse(PurchaseFailureReason::ProductUnavailable);
    if (ledger_.FindUnconfirmed(productId))
        return refuse(PurchaseFailureReason::ExistingPurchasePending);
    if (product.definition.type != ProductType::Consumable && ledger_.Owns(productId))
        return refuse(PurchaseFailureReason::DuplicateTransaction);

    if (!choices_.empty()) {
        const SheetChoice choice = choices_.front();
        choices_.pop_front();
        Resolve(productId, choice);
    } else if (sheet_) {
        const Engine::LifeWatch alive = answers_.LifeWatch();
        auto answered = std::make_shared<bool>(false);
        sheet_->Show(product, PurchaseSheet::Answer([this, productId, alive, answered](SheetChoice choice) {
                         if (!alive.IsAlive() || !purchasing_ || *answered)
                             return;
                         *answered = true;
                         answers_.Post("processPurchase or purchaseFailed",
                                       [this, productId, choice] { Resolve(productId, choice); });
                     }));
    } else {
        Resolve(productId, defaultChoice_);
    }
}

void SimulatedStore::Resolve(const std::string& productId, SheetChoice choice) {
    purchasing_ = false;
    switch (choice) {
        case SheetChoice::Cancel:
            return Fail(productId, PurchaseFailureReason::UserCancelled);
        case SheetChoice::Decline:
            return Fail(productId, PurchaseFailureReason::PaymentDeclined);
        case SheetChoice::Unknown:
            return Fail(productId, PurchaseFailureReason::Unknown);
        case SheetChoice::Buy:
        case SheetChoice::PayLater:
            break;
    }
    LedgerEntry entry;
    entry.orderId = NewOrderId();
    entry.purchaseToken = RandomText::Hex(32);
    entry.productId = productId;
    entry.type = TypeOf(productId);
    entry.state =
        choice == SheetChoice::Buy ? TransactionState::Unconfirmed : TransactionState::PendingPayment;
    entry.purchaseTimeMs = UnixClock::NowMilliseconds();
    entry.receipt = StoreReceipt::Build(entry, settings_.packageName, *signer_);
    if (!ledger_.Add(entry))  // on disk before the game hears of it
        return Fail(productId, PurchaseFailureReason::Unknown);
    Deliver(entry.purchaseToken);
}

void SimulatedStore::Deliver(const std::string& transactionId) {
    // Decided when the delivery runs, not when it was queued: a purchase confirmed or refunded
    // meanwhile is never handed out again.
    const LedgerEntry* entry = ledger_.Find(transactionId);
    if (!entry || !entry->IsDeliverable() || !listener_.processPurchase.IsAlive())
        return;
    if (!StoreReceipt::IsSignedFor(*entry, settings_.packageName, *signer_)) {
        // The order id names the entry; the purchase token is a secret and stays out of the log.
        Engine::Log::Error("[SimulatedStore] Transaction " + entry->orderId + " of " + entry->productId +
                           " has no valid receipt in the ledger and is refused");
        return;
    }
    StoreProduct product = ProductOf(entry->productId);
    product.transactionId = entry->purchaseToken;
    product.hasReceipt = !receiptMissing_;
    if (product.hasReceipt)
        product.receipt = entry->receipt;
    const ProcessingResult result = listener_.processPurchase(product);
    LedgerEntry* delivered = ledger_.Find(transactionId);  // the game may have confirmed it meanwhile
    if (result == ProcessingResult::Complete && delivered &&
        delivered->state == TransactionState::Unconfirmed && !confirmLost_)
        Confirm(*delivered);
}

void SimulatedStore::DeliverUnconfirmed() {
    for (const LedgerEntry& entry : ledger_.Entries()) {
        if (entry.IsUnconfirmed())
            answers_.Post("processPurchase", [this, token = entry.purchaseToken] { Deliver(token); });
    }
}

void SimulatedStore::Confirm(LedgerEntry& entry) {
    ChangeState(entry,
                entry.type == ProductType::Consumable ? TransactionState::Consumed : TransactionState::Owned);
}

void SimulatedStore::ChangeState(LedgerEntry& entry, TransactionState state) {
    entry.state = state;
    entry.receipt = StoreReceipt::Build(entry, settings_.packageName, *signer_);
    ledger_.Save();
}

void SimulatedStore::ConfirmPendingPurchase(const StoreProduct& product) {
    calls_.Add("ConfirmPendingPurchase",
               {{"productId", product.definition.id}, {"transactionId", product.transactionId}});
    if (confirmLost_)
        return;
    LedgerEntry* entry = ledger_.Find(product.transactionId);
    if (!entry) {
        Engine::Log::Warning("[SimulatedStore] No transaction to confirm for " + product.definition.id);
        return;
    }
    if (entry->state == TransactionState::PendingPayment) {
        Engine::Log::Warning("[SimulatedStore] A purchase that is not paid yet cannot be confirmed: " +
                             product.definition.id);
        return;
    }
    if (entry->state == TransactionState::Unconfirmed)
        Confirm(*entry);
}

bool SimulatedStore::IsPurchasedProductDeferred(const StoreProduct& product) const {
    for (const LedgerEntry& entry : ledger_.Entries()) {
        if (entry.purchaseToken == product.transactionId)
            return entry.state == TransactionState::PendingPayment;
    }
    return false;
}

void SimulatedStore::RestoreTransactions(const Completion& done) {
    calls_.Add("RestoreTransactions");
    if (!initialized_ || restoreError_) {
        const std::string error = restoreError_.value_or("the store is not initialised");
        answers_.Post("RestoreTransactions", [done, error] {
            if (done.IsAlive())
                done(false, error);
        });
        return;
    }
    for (const LedgerEntry& entry : ledger_.Entries()) {
        if (entry.IsDeliverable())
            answers_.Post("processPurchase", [this, token = entry.purchaseToken] { Deliver(token); });
    }
    answers_.Post("RestoreTransactions", [done] {
        if (done.IsAlive())
            done(true, "");
    });
}

// Hooks ---------------------------------------------------------------------------------------

bool SimulatedStore::SettleDeferred(const std::string& transactionId) {
    LedgerEntry* entry = ledger_.Find(transactionId);
    if (!entry || entry->state != TransactionState::PendingPayment)
        return false;
    ChangeState(*entry, TransactionState::Unconfirmed);
    if (initialized_)
        answers_.Post("processPurchase", [this, transactionId] { Deliver(transactionId); });
    return true;
}

bool SimulatedStore::Refund(const std::string& transactionId) {
    LedgerEntry* entry = ledger_.Find(transactionId);
    if (!entry || entry->state == TransactionState::Refunded)
        return false;
    ChangeState(*entry, TransactionState::Refunded);
    return true;
}

}  // namespace Sdk
