#pragma once
// Classic 2D gradient noise with values in [0, 1], smooth in both coordinates.

namespace Tav {

class PerlinNoise {
public:
    static float At(float x, float y);
};

}  // namespace Tav
