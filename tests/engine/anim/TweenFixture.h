#pragma once
// Every tween test starts and ends with an empty tween runner and steps it by hand.

#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "tests/support/FreshGame.h"

namespace AnimTests {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::FreshGame::Reset(); }
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    static void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::Tweens::Update(seconds, seconds);
    }
};

}  // namespace AnimTests
