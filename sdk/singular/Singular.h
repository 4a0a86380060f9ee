#pragma once
// The Singular SDK the game talks to: Singular::Current() is the simulated one unless a test or
// a build installs another.

#include "sdk/common/ServiceSlot.h"
#include "sdk/singular/SimulatedSingular.h"
#include "sdk/singular/SingularAttribution.h"

namespace Sdk {

using Singular = ServiceSlot<SingularAttribution, SimulatedSingular>;

}  // namespace Sdk
