#pragma once
// The billing server's answer to a payment completion: the completed purchase.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "scripts/scheme/ValidateReceiptResponseData.h"

namespace Scheme {

struct PaymentCompleteResponse : BaseResponse {
    std::optional<ValidateReceiptResponseData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const PaymentCompleteResponse&) const = default;

    VARDIX_JSON_RECORD(PaymentCompleteResponse, data, status, version, timestamp)
};

}  // namespace Scheme
