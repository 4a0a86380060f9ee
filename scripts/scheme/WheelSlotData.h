#pragma once
// One sector of a wheel: what it gives, its amounts and weights by the sector's level, its colour.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct WheelSlotData {
    VardixGames::Json::NullableString give;
    VardixGames::Json::List<std::int32_t> count;
    VardixGames::Json::List<std::int32_t> weight;
    std::uint32_t color = 0;  // 0xRRGGBB; the top byte is ignored

    // The colour as opaque 0xAARRGGBB, whatever the top byte holds.
    std::uint32_t OpaqueColor() const { return 0xFF000000u | (color & 0x00FFFFFFu); }

    bool operator==(const WheelSlotData&) const = default;

    VARDIX_JSON_RECORD(WheelSlotData, give, count, weight, color)
};

}  // namespace Scheme
