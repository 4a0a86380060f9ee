#pragma once
// The purchasing framework the game talks to: PlatformStore::Current() is the simulated store
// unless a test or a build installs another.

#include "sdk/common/ServiceSlot.h"
#include "sdk/store/PurchasingFramework.h"
#include "sdk/store/SimulatedStore.h"

namespace Sdk {

using PlatformStore = ServiceSlot<PurchasingFramework, SimulatedStore>;

}  // namespace Sdk
