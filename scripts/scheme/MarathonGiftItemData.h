#pragma once
// One good of a marathon prize.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct MarathonGiftItemData {
    VardixGames::Json::NullableString id;
    std::int32_t amount = 0;

    bool operator==(const MarathonGiftItemData&) const = default;

    VARDIX_JSON_RECORD(MarathonGiftItemData, id, amount)
};

}  // namespace Scheme
