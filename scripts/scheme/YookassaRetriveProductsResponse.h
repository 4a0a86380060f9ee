#pragma once
// The billing server's answer with the web store's price list.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/YookassaProductData.h"

namespace Scheme {

struct YookassaRetriveProductsResponse : BaseResponse {
    VardixGames::Json::List<YookassaProductData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const YookassaRetriveProductsResponse&) const = default;

    VARDIX_JSON_RECORD(YookassaRetriveProductsResponse, data, status, version, timestamp)
};

}  // namespace Scheme
