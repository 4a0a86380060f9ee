#pragma once
// Frames on a virtual clock, with a fresh host, clock and routine runner for each test.

#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scene.h"

class RoutineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::Scene::Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetSource(&clock);
        Engine::Routines::Reset();
        Frame(0.0);  // the clock's first frame has no length
    }
    void TearDown() override {
        Engine::Routines::Reset();
        Engine::Scene::Reset();
        Engine::Host::Reset();
        Engine::Clock::Reset();
    }

    void Frame(double seconds = 1.0 / 60.0, int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            Engine::Host::RunFrame();
        }
    }

    Engine::VirtualClock clock;
};
