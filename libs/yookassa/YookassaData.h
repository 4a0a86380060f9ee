#pragma once
// The web store's mark on a payment.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Yookassa {

struct YookassaData {
    VardixGames::Json::NullableString value;

    bool operator==(const YookassaData&) const = default;

    VARDIX_JSON_RECORD(YookassaData, value)
};

}  // namespace Yookassa
