#pragma once
// What a platform store does with the billing server's answer on a purchase: confirm and grant,
// only confirm (the game granted this transaction before), or nothing (the purchase stays
// pending). An answer with an unknown status, or accepting without a transaction id, is a
// rejection.

#include <string>

#include "engine/base/Delegate.h"
#include "libs/iap/ValidateReceiptResponse.h"
#include "sdk/store/StoreTypes.h"

namespace VardixGames::IAP {

class PurchaseVerdict {
public:
    enum class Action { Reject, Grant, ConfirmOnly };

    // transactionId: the server's, unless the store uses the framework's own (storeTransactionId);
    // alreadyGranted tells whether the game's history holds that transaction id.
    static PurchaseVerdict Judge(const ValidateReceiptResponse& response, Sdk::ProductType type,
                                 bool useServerTransactionId, const std::string& storeTransactionId,
                                 const Engine::Delegate<bool(const std::string&)>& alreadyGranted);

    Action action = Action::Reject;
    PurchaseStatus status = PurchaseStatus::NotValidated;
    std::string transactionId;
    // Set for an answer that is not a verdict at all.
    std::string malformed;

    // A completion is reported for every verdict confirmed that the server has not completed yet.
    bool NeedsCompletion() const { return action != Action::Reject && status != PurchaseStatus::Completed; }
};

}  // namespace VardixGames::IAP
