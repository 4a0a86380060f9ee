#pragma once
// Every test starts with empty schedulers and buses, on a virtual clock that it steps by hand.

#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"
#include "tests/support/FreshGame.h"

namespace CoreTests {

class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
    }
    ~CoreTest() override { TestSupport::FreshGame::Reset(); }

    // Moves the clock on, then runs one frame's tick.
    void Step(double seconds = 0.0) {
        clock.Advance(seconds);
        VardixGames::Core::DelayedCall::Tick();
    }

    Engine::VirtualClock clock;
};

}  // namespace CoreTests
