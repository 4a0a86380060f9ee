#pragma once
// The Firebase the game talks to: FirebaseService::Current() is the simulated one unless a test
// or a build installs another.

#include "sdk/common/ServiceSlot.h"
#include "sdk/firebase/Firebase.h"
#include "sdk/firebase/SimulatedFirebase.h"

namespace Sdk {

using FirebaseService = ServiceSlot<Firebase, SimulatedFirebase>;

}  // namespace Sdk
