#pragma once
// The tracking authorisation the game talks to: Att::Current() is the simulated one unless a
// test or a build installs another.

#include "sdk/att/SimulatedTrackingAuthorization.h"
#include "sdk/att/TrackingAuthorization.h"
#include "sdk/common/ServiceSlot.h"

namespace Sdk {

using Att = ServiceSlot<TrackingAuthorization, SimulatedTrackingAuthorization>;

}  // namespace Sdk
