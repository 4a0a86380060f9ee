#pragma once
// The engine's built-in pseudo-random generator (xorshift128): small, fast, and the same sequence
// for the same seed on every machine.

#include <array>
#include <cstdint>

#include "engine/base/IRandomSource.h"

namespace Engine {

class RandomGenerator : public IRandomSource {
public:
    explicit RandomGenerator(std::uint32_t seed);

    // Restarts the sequence of this seed.
    void InitState(std::uint32_t seed);

    std::int32_t Range(std::int32_t min, std::int32_t max) override;
    float Value() override;

private:
    std::array<std::uint32_t, 4> state_{};

    std::uint32_t Next();
};

}  // namespace Engine
