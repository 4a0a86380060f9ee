#pragma once
// Where the game reaches an SDK: the installed implementation of the interface, or the shared
// stand-in when none is installed. Tests install their own and put back null when done.

namespace Sdk {

template <typename Interface, typename StandIn>
class ServiceSlot {
public:
    static Interface& Current() { return installed_ ? *installed_ : StandIn::Shared(); }
    // The service stays owned by the caller; null goes back to the shared stand-in.
    static void Use(Interface* service) { installed_ = service; }

private:
    static inline Interface* installed_ = nullptr;
};

}  // namespace Sdk
