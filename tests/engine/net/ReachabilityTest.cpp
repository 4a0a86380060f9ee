#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include "engine/app/Clock.h"

namespace {

using Engine::Reachability;

TEST(ReachabilityTest, InterfacesAreAskedAtMostOnceASecond) {
    Engine::VirtualClock clock;
    Engine::Clock::SetSource(&clock);
    int looks = 0;
    bool online = true;
    Reachability::SetProbe([&] {
        ++looks;
        return online;
    });

    EXPECT_TRUE(Reachability::IsReachable());
    online = false;
    clock.Advance(0.5);
    EXPECT_TRUE(Reachability::IsReachable());  // still the answer of the last look
    EXPECT_EQ(looks, 1);
    clock.Advance(0.5);
    EXPECT_FALSE(Reachability::IsReachable());
    EXPECT_EQ(looks, 2);
    for (int frame = 0; frame < 59; ++frame) {
        clock.Advance(1.0 / 60);
        Reachability::IsReachable();
    }
    EXPECT_EQ(looks, 2);

    Reachability::SetProbe({});
    Reachability::AnyInterfaceUp();  // the real look runs (its answer depends on the machine)
    Engine::Clock::SetSource(nullptr);
}

}  // namespace
