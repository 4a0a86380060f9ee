#include "libs/core/DefaultRNG.h"

#include <random>

#include "engine/base/Numbers.h"
#include "libs/core/MurmurHash2.h"

namespace VardixGames::Core {

std::unique_ptr<DefaultRNG> DefaultRNG::FromSeed(std::int32_t seed) {
    auto rng = std::make_unique<DefaultRNG>();
    rng->SetSeed(seed);
    return rng;
}

std::unique_ptr<DefaultRNG> DefaultRNG::FromSeed(std::string_view uniqueString) {
    auto rng = std::make_unique<DefaultRNG>();
    rng->SetSeed(uniqueString);
    return rng;
}

std::int32_t DefaultRNG::IntRange(std::int32_t min, std::int32_t maxInclude) {
    return rnd.Next(min, Engine::Numbers::WrapAdd(maxInclude, 1));
}

float DefaultRNG::FloatRange(float min, float max) {
    return (max - min) * FloatRandom() + min;
}

float DefaultRNG::FloatRandom() {
    return static_cast<float>(rnd.NextDouble());
}

void DefaultRNG::SetSeed(std::int32_t seed) {
    rnd = Engine::SystemRandom(seed);
}

void DefaultRNG::SetSeed(std::string_view uniqueString) {
    SetSeed(MurmurHash2::GetInt(uniqueString));
}

std::int32_t DefaultRNG::RefreshSeed() {
    std::random_device source;
    auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(source()));
    SetSeed(seed);
    return seed;
}

}  // namespace VardixGames::Core
