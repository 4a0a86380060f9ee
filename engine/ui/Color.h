#pragma once
// A colour with float channels in 0..1, as graphics, gradients and tweens work with it.

#include "engine/ui/Color32.h"

namespace Engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Channels clamped to 0..1 and rounded half to even, the way 8-bit colours are made.
    Color32 ToColor32() const;
    static Color FromColor32(Color32 c);
    // 0xRRGGBB with opaque alpha.
    static Color FromRgb(unsigned rgb);

    static Color Lerp(Color from, Color to, float t);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Engine
