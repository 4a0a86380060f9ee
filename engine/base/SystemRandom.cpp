#include "engine/base/SystemRandom.h"

#include <random>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::int32_t kBig = 2147483647;  // 2^31 - 1
constexpr std::int32_t kSeed = 161803398;

// The state arithmetic wraps at 32 bits, as the framework's unchecked ints do.
std::int32_t WrapSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t RandomSeed() {
    std::random_device device;
    return static_cast<std::int32_t>(device());
}

}  // namespace

SystemRandom::SystemRandom() : SystemRandom(RandomSeed()) {}

SystemRandom::SystemRandom(std::int32_t seed) {
    const std::int32_t subtraction = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
    std::int32_t mj = kSeed - subtraction;
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSubtract(mj, mk);
        if (mk < 0) {
            mk = WrapSubtract(mk, -kBig);
        }
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = WrapSubtract(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) {
                seedArray_[i] = WrapSubtract(seedArray_[i], -kBig);
            }
        }
    }
}

std::int32_t SystemRandom::InternalSample() {
    if (++inext_ >= 56) {
        inext_ = 1;
    }
    if (++inextp_ >= 56) {
        inextp_ = 1;
    }
    std::int32_t result = WrapSubtract(seedArray_[inext_], seedArray_[inextp_]);
    if (result == kBig) {
        --result;
    }
    if (result < 0) {
        result = WrapSubtract(result, -kBig);
    }
    seedArray_[inext_] = result;
    return result;
}

double SystemRandom::Sample() {
    return InternalSample() * (1.0 / kBig);
}

double SystemRandom::SampleForLargeRange() {
    std::int32_t result = InternalSample();
    if (InternalSample() % 2 == 0) {
        result = -result;
    }
    double d = result;
    d += INT32_MAX - 1;
    d /= 2.0 * INT32_MAX - 1;
    return d;
}

std::int32_t SystemRandom::Next() {
    return InternalSample();
}

std::int32_t SystemRandom::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        throw std::out_of_range("SystemRandom: maxValue must not be negative");
    }
    return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t SystemRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) {
        throw std::out_of_range("SystemRandom: minValue must not exceed maxValue");
    }
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    if (range <= INT32_MAX) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(Sample() * static_cast<double>(range)) +
                                         minValue);
    }
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SystemRandom::NextDouble() {
    return Sample();
}

}  // namespace Engine
