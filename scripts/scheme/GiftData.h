#pragma once
// One cell of the daily gift: the item, its amount and whether it is the free gift.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct GiftData {
    VardixGames::Json::NullableString itemId;
    std::int32_t amount = 0;
    bool freeCollect = false;

    bool operator==(const GiftData&) const = default;

    VARDIX_JSON_RECORD(GiftData, itemId, amount, freeCollect)
};

}  // namespace Scheme
