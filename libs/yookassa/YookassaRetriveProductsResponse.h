#pragma once
// The billing server's answer with the web store's price list.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/yookassa/YookassaProductData.h"

namespace Yookassa {

struct YookassaRetriveProductsResponse : Scheme::BaseResponse {
    VardixGames::Json::List<YookassaProductData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const YookassaRetriveProductsResponse&) const = default;

    VARDIX_JSON_RECORD(YookassaRetriveProductsResponse, data, status, version, timestamp)
};

}  // namespace Yookassa
