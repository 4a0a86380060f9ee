#include "libs/core/Easings.h"

#include <algorithm>
#include <cmath>

#include "libs/core/FastTrigonometry.h"

namespace VardixGames::Core {
namespace {

constexpr float Pi = FastTrigonometry::Pi;
constexpr float ElasticFrequency = 20.420353f;  // 13 pi / 2

// Powers, roots and the true sine go through double precision and back, as the float maths
// library of the original runtime does.
float Pow2(float exponent) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}
float Sqrt(float value) {
    return static_cast<float>(std::sqrt(static_cast<double>(value)));
}
float TrueSin(float value) {
    return static_cast<float>(std::sin(static_cast<double>(value)));
}

bool ApproximatelyOne(float p) {
    return std::fabs(1.0f - p) < 1e-6f * std::max(std::fabs(p), 1.0f);
}

}  // namespace

float Easings::QuadIn(float p) {
    return p * p;
}
float Easings::QuadOut(float p) {
    return -(p * (p - 2.0f));
}
float Easings::QuadInOut(float p) {
    return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f;
}

float Easings::CubicIn(float p) {
    return p * p * p;
}
float Easings::CubicOut(float p) {
    float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float Easings::CubicInOut(float p) {
    if (p < 0.5f)
        return 4.0f * p * p * p;
    float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float Easings::QuartIn(float p) {
    return p * p * p * p;
}
float Easings::QuartOut(float p) {
    float f = p - 1.0f;
    return f * f * f * (1.0f - p) + 1.0f;
}
float Easings::QuartInOut(float p) {
    if (p < 0.5f)
        return 8.0f * p * p * p * p;
    float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float Easings::QuintIn(float p) {
    return p * p * p * p * p;
}
float Easings::QuintOut(float p) {
    float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float Easings::QuintInOut(float p) {
    if (p < 0.5f)
        return 16.0f * p * p * p * p * p;
    float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float Easings::SineIn(float p) {
    return FastTrigonometry::Sin((p - 1.0f) * PIHalf) + 1.0f;
}
float Easings::SineOut(float p) {
    return FastTrigonometry::Sin(p * PIHalf);
}
float Easings::SineInOut(float p) {
    return 0.5f * (1.0f - FastTrigonometry::Sin(p * Pi + PIHalf));
}

float Easings::CircIn(float p) {
    return 1.0f - Sqrt(1.0f - p * p);
}
float Easings::CircOut(float p) {
    return Sqrt((2.0f - p) * p);
}
float Easings::CircInOut(float p) {
    if (p < 0.5f)
        return 0.5f * (1.0f - Sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (Sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}

float Easings::ExpIn(float p) {
    return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f));
}
float Easings::ExpOut(float p) {
    return ApproximatelyOne(p) ? p : 1.0f - Pow2(-10.0f * p);
}
float Easings::ExpInOut(float p) {
    if (p == 0.0f || ApproximatelyOne(p))
        return p;
    if (p < 0.5f)
        return 0.5f * Pow2(20.0f * p - 10.0f);
    return -0.5f * Pow2(-20.0f * p + 10.0f) + 1.0f;
}

float Easings::ElasticIn(float p) {
    return TrueSin(ElasticFrequency * p) * Pow2(10.0f * (p - 1.0f));
}
float Easings::ElasticEaseOut(float p) {
    return TrueSin(-ElasticFrequency * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f;
}
float Easings::ElasticInOut(float p) {
    if (p < 0.5f)
        return 0.5f * TrueSin(ElasticFrequency * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f * (TrueSin(-ElasticFrequency * (2.0f * p)) * Pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}

float Easings::BackIn(float p) {
    return p * p * p - p * FastTrigonometry::Sin(p * Pi);
}
float Easings::BackOut(float p) {
    float f = 1.0f - p;
    return 1.0f - (f * f * f - f * FastTrigonometry::Sin(f * Pi));
}
float Easings::BackInOut(float p) {
    if (p < 0.5f) {
        float f = 2.0f * p;
        return 0.5f * (f * f * f - f * FastTrigonometry::Sin(f * Pi));
    }
    float f = 1.0f - (2.0f * p - 1.0f);
    return 0.5f * (1.0f - (f * f * f - f * FastTrigonometry::Sin(f * Pi))) + 0.5f;
}

float Easings::BounceIn(float p) {
    return 1.0f - BounceOut(1.0f - p);
}
float Easings::BounceOut(float p) {
    if (p < 0.36363637f)
        return 7.5625f * p * p;
    if (p < 0.72727275f)
        return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f)
        return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}
float Easings::BounceInOut(float p) {
    if (p < 0.5f)
        return 0.5f * BounceIn(p * 2.0f);
    return 0.5f * BounceOut(p * 2.0f - 1.0f) + 0.5f;
}

float Easings::ShakeSin(float p) {
    return FastTrigonometry::Sin(p * PITwice);
}

float Easings::PunchParabola(float t) {
    float c = std::clamp(t, 0.0f, 1.0f);
    float f = 2.0f * c - 1.0f;
    return 1.0f - f * f;
}

float Easings::Interpolate(float p, Functions function) {
    using F = Functions;
    switch (function) {
        case F::Linear:
            return Linear(p);
        case F::QuadraticEaseIn:
            return QuadIn(p);
        case F::QuadraticEaseOut:
            return QuadOut(p);
        case F::QuadraticEaseInOut:
            return QuadInOut(p);
        case F::CubicEaseIn:
            return CubicIn(p);
        case F::CubicEaseOut:
            return CubicOut(p);
        case F::CubicEaseInOut:
            return CubicInOut(p);
        case F::QuarticEaseIn:
            return QuartIn(p);
        case F::QuarticEaseOut:
            return QuartOut(p);
        case F::QuarticEaseInOut:
            return QuartInOut(p);
        case F::QuinticEaseIn:
            return QuintIn(p);
        case F::QuinticEaseOut:
            return QuintOut(p);
        case F::QuinticEaseInOut:
            return QuintInOut(p);
        case F::SineEaseIn:
            return SineIn(p);
        case F::SineEaseOut:
            return SineOut(p);
        case F::SineEaseInOut:
            return SineInOut(p);
        case F::CircularEaseIn:
            return CircIn(p);
        case F::CircularEaseOut:
            return CircOut(p);
        case F::CircularEaseInOut:
            return CircInOut(p);
        case F::ExponentialEaseIn:
            return ExpIn(p);
        case F::ExponentialEaseOut:
            return ExpOut(p);
        case F::ExponentialEaseInOut:
            return ExpInOut(p);
        case F::ElasticEaseIn:
            return ElasticIn(p);
        case F::ElasticEaseOut:
            return ElasticEaseOut(p);
        case F::ElasticEaseInOut:
            return ElasticInOut(p);
        case F::BackEaseIn:
            return BackIn(p);
        case F::BackEaseOut:
            return BackOut(p);
        case F::BackEaseInOut:
            return BackInOut(p);
        case F::BounceEaseIn:
            return BounceIn(p);
        case F::BounceEaseOut:
            return BounceOut(p);
        case F::BounceEaseInOut:
            return BounceInOut(p);
        case F::ShakeSin:
            return ShakeSin(p);
    }
    return Linear(p);
}

}  // namespace VardixGames::Core
