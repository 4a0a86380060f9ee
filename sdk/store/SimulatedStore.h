#pragma once
// The platform store of the desktop build, for development and tests only: it sells the
// catalogue's products, lets a script or the purchase sheet decide each purchase, keeps every
// transaction in its ledger until the game confirms it, delivers unconfirmed ones again after
// each start, and signs each receipt when it makes or changes a transaction, with the key of its
// folder; delivery hands out the stored receipt. It refuses to start without the development
// setting or with a billing server that is not on this machine.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallLog.h"
#include "sdk/store/PurchaseSheet.h"
#include "sdk/store/PurchasingFramework.h"
#include "sdk/store/ReceiptSigner.h"
#include "sdk/store/StoreCatalogue.h"
#include "sdk/store/StoreLedger.h"
#include "sdk/store/StoreSettings.h"

namespace Sdk {

enum class StoreInitMode { Normal, Never };

class SimulatedStore : public PurchasingFramework {
public:
    explicit SimulatedStore(StoreSettings settings = {});

    // The instance the game uses unless another is installed (PlatformStore::Use); its settings
    // come from the environment.
    static SimulatedStore& Shared();
    // Back to the state after construction. The stored ledger is kept.
    void Reset();

    void Configure(const StoreSettings& settings);
    const StoreSettings& Settings() const { return settings_; }
    void SetCatalogue(StoreCatalogue catalogue) { catalogue_ = std::move(catalogue); }
    // Not owned; null removes it.
    void SetSheet(PurchaseSheet* sheet) { sheet_ = sheet; }

    // Scripts. Queued choices decide the next purchases; then the sheet, if any; then the default.
    void ScriptInit(StoreInitMode mode, int initFrames = 2);
    void ScriptInitFailure(InitializationFailureReason reason, std::string message = {});
    void ScriptServicesFailure(std::string error);
    void ScriptPurchase(SheetChoice choice) { choices_.push_back(choice); }
    void SetDefaultChoice(SheetChoice choice) { defaultChoice_ = choice; }
    void ScriptRestoreFailure(std::string error);
    void SetConfirmLost(bool lost) { confirmLost_ = lost; }  // confirmations are silently dropped
    void SetReceiptMissing(bool missing) { receiptMissing_ = missing; }

    // Test and development hooks on the ledger.
    bool SettleDeferred(const std::string& transactionId);
    bool Refund(const std::string& transactionId);
    // Forgets everything in memory, as a closed game does; the ledger stays stored.
    void Restart();
    const std::vector<LedgerEntry>& Ledger() const { return ledger_.Entries(); }

    const CallLog& Calls() const { return calls_; }

    void InitializeServices(const std::string& environment, const Completion& done) override;
    void Initialize(const StoreListener& listener, const std::vector<ProductDefinition>& products) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<StoreProduct> Products() const override;
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    bool IsPurchasedProductDeferred(const StoreProduct& product) const override;
    void RestoreTransactions(const Completion& done) override;

private:
    std::optional<std::string> RefusalReason() const;
    ProductType TypeOf(const std::string& productId) const;
    StoreProduct ProductOf(const std::string& productId) const;
    void AnswerInitialize();
    void AnswerPurchase(const std::string& productId);
    void Resolve(const std::string& productId, SheetChoice choice);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void Deliver(const std::string& transactionId);
    void DeliverUnconfirmed();
    void Confirm(LedgerEntry& entry);
    // The store's own change of a transaction: signed anew and written at once.
    void ChangeState(LedgerEntry& entry, TransactionState state);

    StoreSettings initialSettings_;
    StoreSettings settings_;
    StoreCatalogue catalogue_;
    StoreLedger ledger_;
    std::optional<ReceiptSigner> signer_;  // read once the store starts
    StoreListener listener_;
    std::vector<ProductDefinition> products_;
    AnswerQueue answers_{"store"};
    CallLog calls_{"store"};
    PurchaseSheet* sheet_ = nullptr;

    StoreInitMode initMode_ = StoreInitMode::Normal;
    int initFrames_ = 2;
    std::optional<std::pair<InitializationFailureReason, std::string>> initFailure_;
    std::optional<std::string> servicesError_;
    std::optional<std::string> restoreError_;
    std::deque<SheetChoice> choices_;
    SheetChoice defaultChoice_ = SheetChoice::Buy;
    bool confirmLost_ = false;
    bool receiptMissing_ = false;

    bool initialized_ = false;
    bool initializing_ = false;
    bool purchasing_ = false;  // a purchase is being decided
};

}  // namespace Sdk
