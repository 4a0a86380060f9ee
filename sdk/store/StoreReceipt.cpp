#include "sdk/store/StoreReceipt.h"

#include <nlohmann/json.hpp>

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

std::string StoreReceipt::Build(const LedgerEntry& entry, const std::string& packageName,
                                const ReceiptSigner& signer) {
    const std::string json = PurchaseJson(entry, packageName);
    const nlohmann::ordered_json payload = {{"json", json}, {"signature", signer.Sign(json)}};
    const nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"}, {"TransactionID", entry.purchaseToken}, {"Payload", payload.dump()}};
    return receipt.dump();
}

bool StoreReceipt::IsSignedFor(const LedgerEntry& entry, const std::string& packageName,
                               const ReceiptSigner& signer) {
    try {
        const auto receipt = nlohmann::json::parse(entry.receipt);
        const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
        const std::string json = payload.at("json").get<std::string>();
        return receipt.at("TransactionID") == entry.purchaseToken &&
               json == PurchaseJson(entry, packageName) &&
               signer.Verify(json, payload.at("signature").get<std::string>());
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace Sdk
