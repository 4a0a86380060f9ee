#pragma once
// A parabolic approximation of sine and cosine, cheap and the same on every device.

namespace VardixGames::Core {

class FastTrigonometry {
public:
    static constexpr float Pi = 3.1415927f;
    static constexpr float PIHalf = 1.5707964f;
    static constexpr float PITwice = 6.2831855f;

    // Accurate to about 0.001 for x within one period of [-pi, pi].
    static float Sin(float x);
    static float Cos(float x) { return Sin(x + PIHalf); }
};

}  // namespace VardixGames::Core
