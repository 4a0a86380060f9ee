#pragma once
// The format of an ad in the ad statistics events.

#include <cstdint>

namespace Tav {

enum class AdDataType : std::int32_t {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
};

}  // namespace Tav
