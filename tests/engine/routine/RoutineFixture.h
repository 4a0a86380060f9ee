#pragma once
// Frames on a virtual clock, with a fresh host, clock and routine runner for each test.

#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scene.h"
#include "tests/support/FreshGame.h"

class RoutineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
        Frame(0.0);  // the clock's first frame has no length
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    void Frame(double seconds = 1.0 / 60.0, int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            Engine::Host::RunFrame();
        }
    }

    Engine::VirtualClock clock;
};
