#pragma once
// The billing server's answer with the device's paid web payments.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/yookassa/YookassaPaymentFullData.h"

namespace Yookassa {

struct YookassaGetTransactionsResponse : Scheme::BaseResponse {
    VardixGames::Json::List<YookassaPaymentFullData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const YookassaGetTransactionsResponse&) const = default;

    VARDIX_JSON_RECORD(YookassaGetTransactionsResponse, data, status, version, timestamp)
};

}  // namespace Yookassa
