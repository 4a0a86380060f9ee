#pragma once
// The engine's one shared random source. Play draws from the built-in generator; a test puts its
// own source in front of it to replay a chosen sequence. Main thread only.

#include <cstdint>

#include "engine/base/IRandomSource.h"

namespace Engine {

class Random {
public:
    Random() = delete;

    // Uniform in [min, max); min itself, without a draw, when max <= min.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    // Uniform in [0, 1], both ends included.
    static float Value();

    // Restarts the built-in generator on a seed, so a run can be repeated.
    static void InitState(std::uint32_t seed);

    // Draws come from source until it is replaced; nullptr returns to the built-in generator.
    static void SetSource(IRandomSource* source);
    static IRandomSource& Source();

    // The built-in generator again, freshly and unpredictably seeded.
    static void Reset();
};

}  // namespace Engine
