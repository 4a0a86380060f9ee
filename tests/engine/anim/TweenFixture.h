#pragma once
// Every tween test starts and ends with an empty tween runner and steps it by hand.

#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"

namespace AnimTests {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Tweens::Reset(); }
    void TearDown() override { Engine::Tweens::Reset(); }

    static void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::Tweens::Update(seconds, seconds);
    }
};

}  // namespace AnimTests
