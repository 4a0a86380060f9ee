#pragma once
// Marks a payment made through the web store.

#include <cstdint>
#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/yookassa/YookassaData.h"

namespace Yookassa {

struct YookassaExtraData {
    std::optional<YookassaData> yookassa;

    bool operator==(const YookassaExtraData&) const = default;

    VARDIX_JSON_RECORD(YookassaExtraData, yookassa)
};

}  // namespace Yookassa
