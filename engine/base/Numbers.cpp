#include "engine/base/Numbers.h"

#include <cmath>
#include <limits>

namespace Engine {

double Numbers::RoundHalfEven(double value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

double Numbers::RoundHalfEven(double value, int digits) {
    if (digits <= 0 || !std::isfinite(value))
        return RoundHalfEven(value);
    if (digits > 15)
        return value;
    const double power = std::pow(10.0, digits);
    const double scaled = value * power;
    if (std::fabs(scaled) >= 1e16)
        return value;
    return RoundHalfEven(scaled) / power;
}

std::int32_t Numbers::RoundToInt(float value) {
    return TruncateToInt(RoundHalfEven(value));
}

std::int32_t Numbers::FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

std::int32_t Numbers::CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

std::int32_t Numbers::TruncateToInt(double value) {
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double limit = 2147483648.0;
    if (!(value > lowest - 1.0 && value < limit))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace Engine
