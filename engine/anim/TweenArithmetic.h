#pragma once
// How a tweened value type adds, subtracts and scales. Types with +, - and * float need nothing;
// colours are blended channel by channel; integers round half to even.

#include <cmath>

#include "engine/scene/Vector3.h"
#include "engine/ui/Color.h"

namespace Engine {

template <typename T>
struct TweenArithmetic {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Subtract(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float s) { return a * s; }
};

template <>
struct TweenArithmetic<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Subtract(const Color& a, const Color& b) {
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    }
    static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

template <>
struct TweenArithmetic<int> {
    static int Add(int a, int b) { return a + b; }
    static int Subtract(int a, int b) { return a - b; }
    static int Scale(int a, float s) { return static_cast<int>(std::nearbyint(static_cast<float>(a) * s)); }
};

// Straight-line distances between two values, for tweens that run at a speed.
inline float TweenDistance(const float& a, const float& b) {
    return std::fabs(b - a);
}
inline float TweenDistance(const Vector2& a, const Vector2& b) {
    return (b - a).Length();
}
inline float TweenDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace Engine
