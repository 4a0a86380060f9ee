#pragma once
// The billing server's answer to a receipt validation.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/ValidateReceiptResponseData.h"

namespace Scheme {

struct ValidateReceiptResponse : BaseResponse {
    VardixGames::Json::NullableString error;
    std::optional<ValidateReceiptResponseData> data;

    // A verdict needs the purchase it is about.
    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const ValidateReceiptResponse&) const = default;

    VARDIX_JSON_RECORD(ValidateReceiptResponse, error, data, status, version, timestamp)
};

}  // namespace Scheme
