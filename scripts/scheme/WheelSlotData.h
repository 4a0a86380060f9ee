#pragma once
// One sector of a wheel: what it gives, its amounts and weights by the sector's level, its colour.

#include <cstddef>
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

    // The prize and the pick weight at a sector level; levels past either end of a list take the
    // entry at that end, and an empty list gives 0.
    std::int32_t CountAt(std::int32_t level) const { return AtLevel(count, level); }
    std::int32_t WeightAt(std::int32_t level) const { return AtLevel(weight, level); }

    bool operator==(const WheelSlotData&) const = default;

    VARDIX_JSON_RECORD(WheelSlotData, give, count, weight, color)

private:
    static std::int32_t AtLevel(const VardixGames::Json::List<std::int32_t>& values, std::int32_t level) {
        if (!values || values->empty())
            return 0;
        if (level <= 0)
            return values->front();
        const auto last = static_cast<std::int32_t>(values->size()) - 1;
        return (*values)[static_cast<std::size_t>(level < last ? level : last)];
    }
};

}  // namespace Scheme
