#include "engine/base/RandomGenerator.h"

namespace Engine {

namespace {

// Knuth's multiplicative step spreads a small seed over the whole state; xorshift must never
// start from all zeros, which the odd constant rules out for the first word.
constexpr std::uint32_t SeedStep = 1812433253u;

}  // namespace

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    InitState(seed);
}

void RandomGenerator::InitState(std::uint32_t seed) {
    state_[0] = seed;
    for (std::uint32_t i = 1; i < state_.size(); ++i)
        state_[i] = SeedStep * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0)
        state_[3] = 1;
}

std::uint32_t RandomGenerator::Next() {
    std::uint32_t t = state_[0] ^ (state_[0] << 11);
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
    return state_[3];
}

std::int32_t RandomGenerator::Range(std::int32_t min, std::int32_t max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Values below 2^32 mod span would make the low results more likely; draw them again.
    const std::uint32_t biased = (0u - span) % span;
    std::uint32_t draw = Next();
    while (draw < biased)
        draw = Next();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + draw % span);
}

float RandomGenerator::Value() {
    // 23 bits divide exactly in single precision, so 0 and 1 both occur and every step is equal.
    constexpr std::uint32_t Mask = (1u << 23) - 1;
    return static_cast<float>(Next() & Mask) / static_cast<float>(Mask);
}

}  // namespace Engine
