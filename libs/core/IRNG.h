#pragma once
// The random source behind every random choice of the game.

#include <cstdint>
#include <string_view>

namespace VardixGames::Core {

class IRNG {
public:
    virtual ~IRNG() = default;

    // Both bounds included.
    virtual std::int32_t IntRange(std::int32_t min, std::int32_t maxInclude) = 0;
    virtual float FloatRange(float min, float max) = 0;
    virtual float FloatRandom() = 0;
    virtual void SetSeed(std::int32_t seed) = 0;
    virtual void SetSeed(std::string_view uniqueString) = 0;
    // Restarts from a fresh unpredictable seed and returns it.
    virtual std::int32_t RefreshSeed() = 0;
};

}  // namespace VardixGames::Core
