#pragma once
// A sound controller on the recording audio backend and a virtual clock; fades advance when the
// test ticks the frame-time signal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/VirtualClock.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/core/Ticker.h"
#include "scripts/audio/SingleAudioClip.h"
#include "scripts/audio/SoundController.h"
#include "tests/support/FreshGame.h"

namespace SoundTests {

class SoundFixture : public ::testing::Test {
protected:
    SoundFixture() {
        TestSupport::FreshGame::Reset();
        Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
        Engine::Clock::SetSource(&clock);
        controller = Engine::GameObject::Create("Sound")->AddComponent<VardixGames::UI::SoundController>();
    }
    ~SoundFixture() override { TestSupport::FreshGame::Reset(); }

    static Engine::NullAudioBackend& Recorder() { return *Engine::AudioDevice::Recorder(); }

    static VardixGames::UI::SingleAudioClip Clip(const std::string& name, float volume = 1.0f,
                                                 float restartDelay = 0.0f) {
        VardixGames::UI::SingleAudioClip clip;
        clip.clip = std::make_shared<Engine::AudioClip>(name, &Recorder(), std::make_shared<bool>(true));
        clip.volume = volume;
        clip.restartDelay = restartDelay;
        return clip;
    }

    // The clip names played so far, oldest first.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& play : Recorder().Plays())
            names.push_back(play.clip);
        return names;
    }

    // One frame of the given length for the fades; the clock moves along with it.
    void Tick(double seconds) {
        clock.Advance(seconds);
        VardixGames::Core::Ticker::Tick(Engine::TimeSpan::FromSeconds(seconds));
    }

    static float MusicDecibels() {
        float decibels = 0.0f;
        EXPECT_TRUE(Engine::AudioMixer::GetFloat("MusicVolume", decibels));
        return decibels;
    }

    Engine::VirtualClock clock;
    VardixGames::UI::SoundController* controller = nullptr;
};

}  // namespace SoundTests
