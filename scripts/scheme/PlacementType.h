#pragma once
// Which ad controller takes a placement.

#include <cstdint>

namespace Scheme {

enum class PlacementType : std::int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

}  // namespace Scheme
