#pragma once
// Random operations on one shared, unpredictably seeded generator; each takes an optional
// generator that replaces the shared one.

#include <cstdint>
#include <vector>

#include "libs/core/IRNG.h"

namespace VardixGames::Core {

class RNG {
public:
    static IRNG& GetGenerator();

    static std::int32_t IntRange(std::int32_t min, std::int32_t max, IRNG* rng = nullptr) {
        return Use(rng).IntRange(min, max);
    }
    static float FloatRange(float min, float max, IRNG* rng = nullptr) {
        return Use(rng).FloatRange(min, max);
    }
    static float FloatRandom(IRNG* rng = nullptr) { return Use(rng).FloatRandom(); }
    static bool TryLuck(float probability = 0.5f, IRNG* rng = nullptr) {
        return FloatRandom(rng) < probability;
    }
    static std::int32_t MinisPlus(IRNG* rng = nullptr) { return TryLuck(0.5f, rng) ? 1 : -1; }

    // 0 for an empty list, without drawing.
    template <typename T>
    static int GetRandomElementIndex(const std::vector<T>& list, IRNG* rng = nullptr) {
        if (list.empty())
            return 0;
        return IntRange(0, static_cast<std::int32_t>(list.size()) - 1, rng);
    }

    // The default value for an empty list, without drawing.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& list, IRNG* rng = nullptr) {
        if (list.empty())
            return T{};
        return list[IntRange(0, static_cast<std::int32_t>(list.size()) - 1, rng)];
    }

    static IRNG& Use(IRNG* rng) { return rng ? *rng : GetGenerator(); }
};

}  // namespace VardixGames::Core
