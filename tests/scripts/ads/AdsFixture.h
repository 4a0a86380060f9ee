#pragma once
// The ads on the simulated network with no game around them: delayed calls ticking, the
// player's level and debug setting held by the test, the start-up over.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/app/Host.h"
#include "libs/core/DelayedCall.h"
#include "scripts/ads/AdsPlayer.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/core/Application.h"
#include "sdk/ads/Ads.h"
#include "tests/support/TestAds.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() : savedHooks(AdsPlayer::hooks) {
        Engine::Host::AddPhaseHandler(Engine::FramePhase::Application,
                                      Engine::Action(&VardixGames::Core::DelayedCall::Tick));
        AdsPlayer::hooks.currentLevel = [this] { return level; };
        AdsPlayer::hooks.instantReward = [this] { return instantReward; };
        AdsPlayer::hooks.increaseSession = [this] { ++sessions; };
        Application::isStarted = true;
    }

    ~AdsFixture() override {
        AdsPlayer::hooks = savedHooks;
        Application::isStarted = false;
    }

    static Sdk::SimulatedAdNetwork& Network() { return Sdk::SimulatedAdNetwork::Shared(); }

    // The facade up on the test settings, its full-screen units loaded.
    void StartAds() {
        TestSupport::TestAds::Start();
        driver.StepFrames(3);
    }

    TestSupport::FrameDriver driver;
    AdsPlayer savedHooks;
    std::int32_t level = 40;
    bool instantReward = false;
    int sessions = 0;
};

}  // namespace Game
