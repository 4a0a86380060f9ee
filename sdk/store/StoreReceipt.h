#pragma once
// The receipt text of a simulated purchase, in the unified shape the billing server reads:
// {"Store":"GooglePlay","TransactionID":token,"Payload":"{\"json\":...,\"signature\":...}"},
// the purchase record signed with the store's receipt key.

#include <string>

#include "sdk/store/LedgerEntry.h"
#include "sdk/store/ReceiptSigner.h"

namespace Sdk {

class StoreReceipt {
public:
    // The purchase record that is signed: orderId, packageName, productId, purchaseTime,
    // purchaseState (0 purchased, 2 pending), purchaseToken, acknowledged.
    static std::string PurchaseJson(const LedgerEntry& entry, const std::string& packageName);
    static std::string Build(const LedgerEntry& entry, const std::string& packageName,
                             const ReceiptSigner& signer);
    // True when the entry's stored receipt is one the signer made for the entry as it stands: a
    // ledger edited outside the store fails this.
    static bool IsSignedFor(const LedgerEntry& entry, const std::string& packageName,
                            const ReceiptSigner& signer);
};

}  // namespace Sdk
