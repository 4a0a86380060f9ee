#include "libs/core/FastTrigonometry.h"

#include <cmath>

namespace VardixGames::Core {

float FastTrigonometry::Sin(float x) {
    if (x < -Pi) {
        x += PITwice;
    } else if (x > Pi) {
        x -= PITwice;
    }
    float y = 1.2732395f * x - 0.40528473f * x * std::fabs(x);
    return y + 0.225f * (y * std::fabs(y) - y);
}

}  // namespace VardixGames::Core
