#pragma once
// The billing server's answer to a receipt validation.

#include <optional>

#include "libs/iap/ValidateReceiptResponseData.h"
#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::IAP {

struct ValidateReceiptResponse : Scheme::BaseResponse {
    VardixGames::Json::NullableString error;
    std::optional<ValidateReceiptResponseData> data;

    // A verdict needs the purchase it is about.
    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const ValidateReceiptResponse&) const = default;

    VARDIX_JSON_RECORD(ValidateReceiptResponse, error, data, status, version, timestamp)
};

}  // namespace VardixGames::IAP
