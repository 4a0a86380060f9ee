#pragma once
// The billing server's answer with the current state of one web payment.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/yookassa/YookassaPaymentData.h"

namespace Yookassa {

struct YookassaGetTransactionInfoResponse : Scheme::BaseResponse {
    std::optional<YookassaPaymentData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const YookassaGetTransactionInfoResponse&) const = default;

    VARDIX_JSON_RECORD(YookassaGetTransactionInfoResponse, data, status, version, timestamp)
};

}  // namespace Yookassa
