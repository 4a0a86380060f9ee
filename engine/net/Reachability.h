#pragma once
// Whether the device is on some network: an interface other than loopback is up and running
// with a routable address. Like the original engine's check, this does not prove that the
// internet answers. The interfaces are looked at no more than once a second.

#include "engine/base/Delegate.h"

namespace Engine {

class Reachability {
public:
    using Probe = Delegate<bool()>;

    // The answer of the last look, refreshed once a second has passed (monotonic clock).
    static bool IsReachable();
    // Looks at the network interfaces now.
    static bool AnyInterfaceUp();
    // Replaces the look at the interfaces (tests); an empty probe restores it. Forgets the
    // last answer.
    static void SetProbe(Probe probe);
};

}  // namespace Engine
