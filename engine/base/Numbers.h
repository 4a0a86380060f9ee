#pragma once
// Arithmetic as the game's rules define it: rounding half to even, float-to-int conversions
// that never invoke undefined behaviour, and 32-bit wrap-around done on unsigned types.

#include <cstdint>

namespace Engine {

class Numbers {
public:
    // Rounds to the nearest whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfEven(double value);
    // Rounds to `digits` decimals, ties to even on the scaled value.
    static double RoundHalfEven(double value, int digits);
    // The nearest 32-bit integer, ties to even.
    static std::int32_t RoundToInt(float value);
    static std::int32_t FloorToInt(float value);
    static std::int32_t CeilToInt(float value);

    // Truncation toward zero into 32 bits. NaN and values outside the range give INT32_MIN, as the
    // processor's own conversion does, instead of undefined behaviour.
    static std::int32_t TruncateToInt(double value);

    // Two's-complement wrap-around on 32 bits.
    static std::int32_t WrapAdd(std::int32_t a, std::int32_t b) { return FromBits(Bits(a) + Bits(b)); }
    static std::int32_t WrapSub(std::int32_t a, std::int32_t b) { return FromBits(Bits(a) - Bits(b)); }
    static std::int32_t WrapMul(std::int32_t a, std::int32_t b) { return FromBits(Bits(a) * Bits(b)); }
    static std::int32_t WrapNeg(std::int32_t a) { return FromBits(0u - Bits(a)); }

    static std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }
    static std::int32_t FromBits(std::uint32_t bits) { return static_cast<std::int32_t>(bits); }

    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
};

}  // namespace Engine
