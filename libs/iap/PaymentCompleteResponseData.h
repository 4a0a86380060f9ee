#pragma once
// A transaction and its state; only its JSON form exists.

#include <cstdint>

#include "libs/iap/PurchaseStatus.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::IAP {

struct PaymentCompleteResponseData {
    VardixGames::Json::NullableString transactionId;
    PurchaseStatus status = PurchaseStatus::NotValidated;

    bool operator==(const PaymentCompleteResponseData&) const = default;

    VARDIX_JSON_RECORD(PaymentCompleteResponseData, transactionId, status)
};

}  // namespace VardixGames::IAP
