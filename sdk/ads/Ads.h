#pragma once
// The ad network the game talks to: Ads::Current() is the simulated one unless a test or a
// build installs another.

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/common/ServiceSlot.h"

namespace Sdk {

using Ads = ServiceSlot<AdNetwork, SimulatedAdNetwork>;

}  // namespace Sdk
