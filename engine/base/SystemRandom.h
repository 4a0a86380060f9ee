#pragma once
// The framework's legacy pseudo-random generator (Knuth's subtractive method), reproduced bit for
// bit: equal seeds give equal sequences everywhere, and every call consumes exactly the draws the
// framework's does (one, or two for an integer range wider than 2^31 - 1).

#include <array>
#include <cstdint>

namespace Engine {

class SystemRandom {
public:
    // Seeded from the system's random source.
    SystemRandom();
    explicit SystemRandom(std::int32_t seed);

    // In [0, 2^31 - 1).
    std::int32_t Next();
    // In [0, maxValue); maxValue below 0 throws std::out_of_range.
    std::int32_t Next(std::int32_t maxValue);
    // In [minValue, maxValue), minValue itself when they are equal; minValue above maxValue throws
    // std::out_of_range.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // In [0, 1).
    double NextDouble();

private:
    std::array<std::int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;

    std::int32_t InternalSample();
    double Sample();
    double SampleForLargeRange();
};

}  // namespace Engine
