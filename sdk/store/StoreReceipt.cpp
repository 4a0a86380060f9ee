#include "sdk/store/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "sdk/store/ReceiptSigner.h"

namespace Sdk {

std::string StoreReceipt::PurchaseJson(const LedgerEntry& entry, const std::string& packageName) {
    const bool pending = entry.state == TransactionState::PendingPayment;
    const bool acknowledged =
        entry.state == TransactionState::Consumed || entry.state == TransactionState::Owned;
    const nlohmann::ordered_json purchase = {
        {"orderId", entry.orderId},         {"packageName", packageName},
        {"productId", entry.productId},     {"purchaseTime", entry.purchaseTimeMs},
        {"purchaseState", pending ? 2 : 0}, {"purchaseToken", entry.purchaseToken},
        {"acknowledged", acknowledged}};
    return purchase.dump();
}

std::string StoreReceipt::Build(const LedgerEntry& entry, const std::string& packageName) {
    const std::string json = PurchaseJson(entry, packageName);
    const nlohmann::ordered_json payload = {{"json", json}, {"signature", ReceiptSigner::Sign(json)}};
    const nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"}, {"TransactionID", entry.purchaseToken}, {"Payload", payload.dump()}};
    return receipt.dump();
}

}  // namespace Sdk
