#pragma once
// Where the engine's shared random numbers come from: the built-in generator in play, a scripted
// sequence in tests.

#include <cstdint>

namespace Engine {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // Uniform in [min, max); min itself when max <= min.
    virtual std::int32_t Range(std::int32_t min, std::int32_t max) = 0;
    // Uniform in [0, 1], both ends included.
    virtual float Value() = 0;
};

}  // namespace Engine
