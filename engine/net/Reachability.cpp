#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <limits>

#include "engine/app/Clock.h"

namespace Engine {
namespace {

struct State {
    Reachability::Probe probe;
    double lastLook = -std::numeric_limits<double>::infinity();
    bool reachable = false;
};

State& Reach() {
    static State& state = *new State;
    return state;
}

bool IsRoutable(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        std::uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 16) != 0xa9fe && (ip >> 24) != 127 && ip != 0;  // not link-local 169.254/16
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
    }
    return false;
}

}  // namespace

bool Reachability::IsReachable() {
    State& state = Reach();
    double now = Clock::MonotonicSeconds();
    if (now - state.lastLook >= 1.0) {
        state.lastLook = now;
        state.reachable = state.probe.IsEmpty() ? AnyInterfaceUp() : state.probe();
    }
    return state.reachable;
}

bool Reachability::AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        found = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) &&
                IsRoutable(entry->ifa_addr);
    }
    freeifaddrs(list);
    return found;
}

void Reachability::SetProbe(Probe probe) {
    State& state = Reach();
    state.probe = std::move(probe);
    state.lastLook = -std::numeric_limits<double>::infinity();
}

}  // namespace Engine
