#pragma once
// The prize of one final place of the marathon.

#include <cstdint>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/MarathonGiftItemData.h"

namespace Scheme {

struct MarathonGiftData {
    VardixGames::Json::NullableString skin;
    VardixGames::Json::List<MarathonGiftItemData> items = std::vector<MarathonGiftItemData>{};

    bool operator==(const MarathonGiftData&) const = default;

    VARDIX_JSON_RECORD(MarathonGiftData, skin, items)
};

}  // namespace Scheme
