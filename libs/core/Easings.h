#pragma once
// Easing curves over a progress value p (normally 0 to 1), all in single precision.

#include <cstdint>

namespace VardixGames::Core {

class Easings {
public:
    enum class Functions : std::int32_t {
        Linear = 0,
        QuadraticEaseIn = 1,
        QuadraticEaseOut = 2,
        QuadraticEaseInOut = 3,
        CubicEaseIn = 4,
        CubicEaseOut = 5,
        CubicEaseInOut = 6,
        QuarticEaseIn = 7,
        QuarticEaseOut = 8,
        QuarticEaseInOut = 9,
        QuinticEaseIn = 10,
        QuinticEaseOut = 11,
        QuinticEaseInOut = 12,
        SineEaseIn = 13,
        SineEaseOut = 14,
        SineEaseInOut = 15,
        CircularEaseIn = 16,
        CircularEaseOut = 17,
        CircularEaseInOut = 18,
        ExponentialEaseIn = 19,
        ExponentialEaseOut = 20,
        ExponentialEaseInOut = 21,
        ElasticEaseIn = 22,
        ElasticEaseOut = 23,
        ElasticEaseInOut = 24,
        BackEaseIn = 25,
        BackEaseOut = 26,
        BackEaseInOut = 27,
        BounceEaseIn = 28,
        BounceEaseOut = 29,
        BounceEaseInOut = 30,
        ShakeSin = 31,
    };

    static constexpr float PIHalf = 1.5707964f;
    static constexpr float PITwice = 6.2831855f;

    // A value outside the enumeration behaves as Linear.
    static float Interpolate(float p, Functions function);

    static float Linear(float p) { return p; }
    static float QuadIn(float p);
    static float QuadOut(float p);
    static float QuadInOut(float p);
    static float CubicIn(float p);
    static float CubicOut(float p);
    static float CubicInOut(float p);
    static float QuartIn(float p);
    static float QuartOut(float p);
    static float QuartInOut(float p);
    static float QuintIn(float p);
    static float QuintOut(float p);
    static float QuintInOut(float p);
    static float SineIn(float p);
    static float SineOut(float p);
    static float SineInOut(float p);
    static float CircIn(float p);
    static float CircOut(float p);
    static float CircInOut(float p);
    static float ExpIn(float p);
    static float ExpOut(float p);
    static float ExpInOut(float p);
    static float ElasticIn(float p);
    static float ElasticEaseOut(float p);
    static float ElasticInOut(float p);
    static float BackIn(float p);
    static float BackOut(float p);
    static float BackInOut(float p);
    static float BounceIn(float p);
    static float BounceOut(float p);
    static float BounceInOut(float p);
    static float ShakeSin(float p);
    // 0 at both ends, 1 in the middle; the argument is clamped to 0..1.
    static float PunchParabola(float t);
};

}  // namespace VardixGames::Core
