#pragma once
// One entry of the web store's price list.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Yookassa {

struct YookassaProductData {
    VardixGames::Json::NullableString productId;
    float cost = 0;
    VardixGames::Json::NullableString currency;

    bool operator==(const YookassaProductData&) const = default;

    VARDIX_JSON_RECORD(YookassaProductData, productId, cost, currency)
};

}  // namespace Yookassa
