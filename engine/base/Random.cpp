#include "engine/base/Random.h"

#include <random>

#include "engine/base/RandomGenerator.h"

namespace Engine {

namespace {

std::uint32_t UnpredictableSeed() {
    return std::random_device{}();
}

RandomGenerator& BuiltIn() {
    static RandomGenerator& generator = *new RandomGenerator(UnpredictableSeed());
    return generator;
}

IRandomSource*& Override() {
    static IRandomSource* source = nullptr;
    return source;
}

}  // namespace

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    // An empty range has one answer; it costs no draw, whatever the source.
    if (max <= min)
        return min;
    return Source().Range(min, max);
}

float Random::Value() {
    return Source().Value();
}

void Random::InitState(std::uint32_t seed) {
    BuiltIn().InitState(seed);
}

void Random::SetSource(IRandomSource* source) {
    Override() = source;
}

IRandomSource& Random::Source() {
    IRandomSource* source = Override();
    return source ? *source : BuiltIn();
}

void Random::Reset() {
    Override() = nullptr;
    BuiltIn().InitState(UnpredictableSeed());
}

}  // namespace Engine
