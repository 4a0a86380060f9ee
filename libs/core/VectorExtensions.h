#pragma once
// 2D vector helpers.

#include <cmath>

#include "engine/scene/Vector2.h"

namespace VardixGames::Core {

class VectorExtensions {
public:
    static float QuadDistance(Engine::Vector2 a, Engine::Vector2 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    }

    // Counter-clockwise by `degrees`.
    static Engine::Vector2 Rotate2D(Engine::Vector2 v, float degrees) {
        float r = degrees * (3.14159265358979f / 180.0f);
        float c = static_cast<float>(std::cos(static_cast<double>(r)));
        float s = static_cast<float>(std::sin(static_cast<double>(r)));
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

}  // namespace VardixGames::Core
