#pragma once
// The in-app review the game talks to: Review::Current() is the simulated one unless a test or
// a build installs another.

#include "sdk/common/ServiceSlot.h"
#include "sdk/review/ReviewFlow.h"
#include "sdk/review/SimulatedReviewFlow.h"

namespace Sdk {

using Review = ServiceSlot<ReviewFlow, SimulatedReviewFlow>;

}  // namespace Sdk
