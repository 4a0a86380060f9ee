#pragma once
// What one sector view shows: its configured sector, its level today and its place on the wheel.

#include <cstdint>

#include "scripts/scheme/WheelSlotData.h"

namespace Game {

struct WheelSectorInfo {
    Scheme::WheelSlotData data;
    std::int32_t level = 0;
    std::int32_t index = 0;

    // The prize at the sector's level, as the view shows it.
    std::int32_t GetCount() const { return data.CountAt(level); }
};

}  // namespace Game
