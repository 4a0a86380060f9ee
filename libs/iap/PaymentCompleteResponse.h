#pragma once
// The billing server's answer to a payment completion: the completed purchase.

#include <optional>

#include "libs/iap/ValidateReceiptResponseData.h"
#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"

namespace VardixGames::IAP {

struct PaymentCompleteResponse : Scheme::BaseResponse {
    std::optional<ValidateReceiptResponseData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const PaymentCompleteResponse&) const = default;

    VARDIX_JSON_RECORD(PaymentCompleteResponse, data, status, version, timestamp)
};

}  // namespace VardixGames::IAP
