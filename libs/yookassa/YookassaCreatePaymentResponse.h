#pragma once
// The billing server's answer with a new web payment with its payment page.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/yookassa/YookassaPaymentData.h"

namespace Yookassa {

struct YookassaCreatePaymentResponse : Scheme::BaseResponse {
    std::optional<YookassaPaymentData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const YookassaCreatePaymentResponse&) const = default;

    VARDIX_JSON_RECORD(YookassaCreatePaymentResponse, data, status, version, timestamp)
};

}  // namespace Yookassa
