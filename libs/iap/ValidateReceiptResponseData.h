/*
 * Supplies the facts PurchaseVerdict::Judge decides on, which are the status and the transaction
 * id; the other fields play no part there.
 */
#pragma once
// A purchase as the billing server reports it.

#include <cstdint>

#include "libs/iap/PurchaseStatus.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::IAP {

struct ValidateReceiptResponseData {
    // Null or empty is accepted only for an unpaid status; with Validated or Completed, Judge
    // calls the answer malformed.
    VardixGames::Json::NullableString transactionId;
    PurchaseStatus status = PurchaseStatus::NotValidated;
    VardixGames::Json::NullableString productId;
    float cost = 0;
    VardixGames::Json::NullableString currency;
    VardixGames::Json::NullableString country;
    VardixGames::Json::NullableString osVersion;

    bool operator==(const ValidateReceiptResponseData&) const = default;

    VARDIX_JSON_RECORD(ValidateReceiptResponseData, transactionId, status, productId, cost, currency, country,
                       osVersion)
};

}  // namespace VardixGames::IAP
