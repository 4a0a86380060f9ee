#pragma once
// The body of a payment completion: the transaction to complete.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::IAP {

struct PaymentCompleteRequestData {
    VardixGames::Json::NullableString transactionId;

    bool operator==(const PaymentCompleteRequestData&) const = default;

    VARDIX_JSON_RECORD(PaymentCompleteRequestData, transactionId)
};

}  // namespace VardixGames::IAP
