#pragma once
// One transaction the simulated store knows of, as it keeps it across runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/store/StoreTypes.h"

namespace Sdk {

enum class TransactionState {
    PendingPayment,  // deferred: paid later, never delivered as purchased until settled
    Unconfirmed,     // purchased, delivered, waiting for the game's confirmation
    Consumed,        // a confirmed consumable
    Owned,           // a confirmed non-consumable or subscription
    Refunded
};

std::string_view TransactionStateName(TransactionState state);

struct LedgerEntry {
    std::string orderId;        // "GPA." and digits
    std::string purchaseToken;  // also the transaction id the game sees
    std::string productId;
    ProductType type = ProductType::Consumable;
    TransactionState state = TransactionState::Unconfirmed;
    std::int64_t purchaseTimeMs = 0;  // Unix milliseconds
    std::string receipt;              // signed by the store for the entry as it stands

    bool IsUnconfirmed() const {
        return state == TransactionState::PendingPayment || state == TransactionState::Unconfirmed;
    }
    // A consumed or refunded purchase is never delivered again.
    bool IsDeliverable() const { return IsUnconfirmed() || state == TransactionState::Owned; }
};

}  // namespace Sdk
