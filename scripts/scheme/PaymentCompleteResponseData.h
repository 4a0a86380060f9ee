#pragma once
// A transaction and its state; only its JSON form exists.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/PurchaseStatus.h"

namespace Scheme {

struct PaymentCompleteResponseData {
    VardixGames::Json::NullableString transactionId;
    PurchaseStatus status = PurchaseStatus::NotValidated;

    bool operator==(const PaymentCompleteResponseData&) const = default;

    VARDIX_JSON_RECORD(PaymentCompleteResponseData, transactionId, status)
};

}  // namespace Scheme
