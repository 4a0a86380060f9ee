#pragma once
// Every test starts with empty schedulers and buses, on a virtual clock that it steps by hand.

#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"

namespace CoreTests {

class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        Engine::Clock::SetSource(&clock);
        ResetAll();
    }
    ~CoreTest() override {
        ResetAll();
        Engine::Clock::SetSource(nullptr);
    }

    // Moves the clock on, then runs one frame's tick.
    void Step(double seconds = 0.0) {
        clock.Advance(seconds);
        VardixGames::Core::DelayedCall::Tick();
    }

    Engine::VirtualClock clock;

private:
    static void ResetAll() {
        VardixGames::Core::DelayedCall::Reset();
        VardixGames::Core::Stats::Reset();
        VardixGames::Core::Ticker::Reset();
    }
};

}  // namespace CoreTests
