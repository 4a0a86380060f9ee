#pragma once
// The DevToDev SDK the game talks to: DevToDev::Current() is the simulated one unless a test or
// a build installs another.

#include "sdk/common/ServiceSlot.h"
#include "sdk/devtodev/DevToDevAnalytics.h"
#include "sdk/devtodev/SimulatedDevToDev.h"

namespace Sdk {

using DevToDev = ServiceSlot<DevToDevAnalytics, SimulatedDevToDev>;

}  // namespace Sdk
