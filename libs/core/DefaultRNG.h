#pragma once
// The game's random generator: the framework's subtractive generator, seedable from an integer
// or from a string through MurmurHash2, so that seeded sequences repeat on every device.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/SystemRandom.h"
#include "libs/core/IRNG.h"

namespace VardixGames::Core {

class DefaultRNG : public IRNG {
public:
    // Unpredictably seeded; the seed is not kept.
    DefaultRNG() = default;

    static std::unique_ptr<DefaultRNG> FromSeed(std::int32_t seed);
    static std::unique_ptr<DefaultRNG> FromSeed(std::string_view uniqueString);

    std::int32_t IntRange(std::int32_t min, std::int32_t maxInclude) override;
    float FloatRange(float min, float max) override;
    float FloatRandom() override;
    void SetSeed(std::int32_t seed) override;
    void SetSeed(std::string_view uniqueString) override;
    std::int32_t RefreshSeed() override;

private:
    Engine::SystemRandom rnd;
};

}  // namespace VardixGames::Core
