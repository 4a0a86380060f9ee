#pragma once
// A cell of the field's grid, or a size counted in cells.

#include <cstdint>

namespace Game {

struct GridPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const GridPoint&) const = default;
};

}  // namespace Game
