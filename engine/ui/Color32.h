#pragma once
// An 8-bit-per-channel colour, the form vertex colours and pictures are stored in.

#include <cstdint>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

}  // namespace Engine
