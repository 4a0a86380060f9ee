/*
 * Reduces a server answer to one action in steps: malformed answers leave first with a reason,
 * unpaid ones next with only their status, and paid ones are checked against the game's history
 * and then by product type. The default action is Reject, so each early return rejects.
 */
#include "libs/iap/PurchaseVerdict.h"

namespace VardixGames::IAP {

namespace {

bool IsKnown(PurchaseStatus status) {
    const auto value = static_cast<std::int32_t>(status);
    // The enum comes from outside and can hold any number: 3 passes, 4 does not.
    return value >= static_cast<std::int32_t>(PurchaseStatus::Invalid) &&
           value <= static_cast<std::int32_t>(PurchaseStatus::Refunded);
}

// A consumable the server has completed was granted already; a non-consumable or subscription
// is owned for good and granted again after a reinstall.
bool IsGranted(Sdk::ProductType type, PurchaseStatus status) {
    if (status == PurchaseStatus::Validated)
        return true;
    return status == PurchaseStatus::Completed && type != Sdk::ProductType::Consumable;
}

}  // namespace

PurchaseVerdict PurchaseVerdict::Judge(const ValidateReceiptResponse& response, Sdk::ProductType type,
                                       bool useServerTransactionId, const std::string& storeTransactionId,
                                       const Engine::Delegate<bool(const std::string&)>& alreadyGranted) {
    PurchaseVerdict verdict;
    if (!response.data) {
        verdict.malformed = "no data";
        return verdict;
    }
    const ValidateReceiptResponseData& data = *response.data;
    if (!IsKnown(data.status)) {
        verdict.malformed = "unknown status " + std::to_string(static_cast<std::int32_t>(data.status));
        return verdict;
    }
    const bool paid = data.status == PurchaseStatus::Validated || data.status == PurchaseStatus::Completed;
    if (paid && (!data.transactionId || data.transactionId->empty())) {
        verdict.malformed = "no transaction id";
        return verdict;
    }
    verdict.status = data.status;
    if (!paid)
        return verdict;
    verdict.transactionId = useServerTransactionId ? *data.transactionId : storeTransactionId;
    // History comes before type: a Completed consumable found there yields ConfirmOnly, while one
    // not found matches neither branch and stays Reject. A Validated one not found is granted.
    if (alreadyGranted.IsAlive() && alreadyGranted(verdict.transactionId))
        verdict.action = Action::ConfirmOnly;
    else if (IsGranted(type, data.status))
        verdict.action = Action::Grant;
    return verdict;
}

}  // namespace VardixGames::IAP
