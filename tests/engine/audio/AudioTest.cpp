#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;
using Gains = std::vector<float>;

// A mono 16-bit PCM file of the given length.
std::string WavBytes(int samples) {
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data;
    for (int i = 0; i < samples; ++i)
        data += u16(static_cast<std::uint16_t>(8000 * std::sin(i * 0.1)));
    return "RIFF" + u32(36 + data.size()) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(22050) +
           u32(44100) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        AudioDevice::UseBackend(std::make_unique<NullAudioBackend>());
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path file = folder_.Path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return AudioClip::Load(Write(name + ".wav", WavBytes(100)));
    }
    NullAudioBackend& Recorder() { return *AudioDevice::Recorder(); }

    TestSupport::TestFolder folder_;
};

TEST_F(AudioTest, DecibelsBecomeGain) {
    struct Case {
        float decibels;
        float stored;
        float gain;
    };
    const Case cases[] = {
        {0, 0, 1},         {-20, -20, 0.1f}, {-6.0206f, -6.0206f, 0.5f},
        {-40, -40, 0.01f}, {-80, -80, 0},    {-120, -80, 0},
        {20, 20, 10},      {35, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        ASSERT_TRUE(AudioMixer::SetFloat("MusicVolume", c.decibels));
        float stored = 1;
        ASSERT_TRUE(AudioMixer::GetFloat("MusicVolume", stored));
        EXPECT_EQ(stored, c.stored);
        EXPECT_NEAR(AudioMixer::GroupGain(AudioGroup::Music), c.gain, 1e-5);
        EXPECT_EQ(AudioMixer::GroupGain(AudioGroup::Effects), 1.0f);
    }
    float untouched = 3;
    EXPECT_FALSE(AudioMixer::SetFloat("MasterVolume", -10));
    EXPECT_FALSE(AudioMixer::GetFloat("musicvolume", untouched));
    EXPECT_EQ(untouched, 3);
}

TEST_F(AudioTest, PlaysAreRecordedWithWhatWasAsked) {
    auto tap = Clip("tapBtn");
    auto menu = Clip("menuMusic");
    AudioSource effects(AudioGroup::Effects);
    AudioSource music(AudioGroup::Music);
    effects.SetVolume(0.5f);
    effects.PlayOneShot(tap, 0.6f);
    music.SetClip(menu);
    music.SetLoop(true);
    AudioMixer::SetFloat("MusicVolume", -20);
    music.Play();
    effects.PlayOneShot(nullptr);

    const auto& plays = Recorder().Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "tapBtn");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(plays[0].gain, 0.3f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_EQ(plays[1].clip, "menuMusic");
    EXPECT_FLOAT_EQ(plays[1].volume, 1.0f);
    EXPECT_NEAR(plays[1].gain, 0.1f, 1e-6);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_FALSE(plays[1].oneShot);
    EXPECT_TRUE(music.IsPlaying());
}

// Mixer, volume and mute changes reach the voices that are already playing, one-shots included.
TEST_F(AudioTest, ChangesReachPlayingVoices) {
    auto clip = Clip("wheelSpin");
    AudioSource music(AudioGroup::Music);
    AudioSource effects(AudioGroup::Effects);
    music.SetClip(clip);
    music.SetLoop(true);
    music.Play();
    effects.PlayOneShot(clip, 0.5f);
    EXPECT_EQ(Recorder().PlayingGains(), (Gains{1.0f, 0.5f}));

    AudioMixer::SetFloat("MusicVolume", -80);
    EXPECT_EQ(Recorder().PlayingGains(), (Gains{0.0f, 0.5f}));
    AudioMixer::SetFloat("MusicVolume", 0);
    effects.SetMute(true);
    EXPECT_EQ(Recorder().PlayingGains(), (Gains{1.0f, 0.0f}));
    effects.SetVolume(0.4f);
    effects.SetMute(false);
    EXPECT_EQ(Recorder().PlayingGains(), (Gains{1.0f, 0.2f}));
    music.SetVolume(0.25f);
    EXPECT_EQ(Recorder().PlayingGains(), (Gains{0.25f, 0.2f}));
}

TEST_F(AudioTest, MutedSourceKeepsPlayingSilently) {
    AudioSource music(AudioGroup::Music);
    music.SetMute(true);
    music.SetClip(Clip("levelMusic"));
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Recorder().PlayingGains(), (Gains{0.0f}));
    music.SetMute(false);
    EXPECT_EQ(Recorder().PlayingGains(), (Gains{1.0f}));
}

TEST_F(AudioTest, StopAndClipChangesEndWhatPlays) {
    auto first = Clip("first");
    auto second = Clip("second");
    AudioSource source;
    source.SetClip(first);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(second);
    source.PlayOneShot(second);
    EXPECT_EQ(Recorder().PlayingGains().size(), 3u);
    source.SetClip(second);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Recorder().PlayingGains().size(), 2u);
    source.Play();
    source.Stop();
    EXPECT_TRUE(Recorder().PlayingGains().empty());

    // A source that goes away takes its sounds with it.
    {
        AudioSource shortLived;
        shortLived.PlayOneShot(first);
    }
    EXPECT_TRUE(Recorder().PlayingGains().empty());
}

TEST_F(AudioTest, FullMixerEndsTheOldestOneShotButNeverALoop) {
    auto clip = Clip("dealCard");
    AudioSource music(AudioGroup::Music);
    music.SetClip(clip);
    music.SetLoop(true);
    music.Play();
    AudioSource effects;
    for (std::size_t i = 0; i < NullAudioBackend::Channels + 5; ++i)
        effects.PlayOneShot(clip);
    EXPECT_EQ(Recorder().PlayingGains().size(), NullAudioBackend::Channels);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, FilesThatAreNoSoundFailToLoad) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text.wav", "just some text here"}, {"short.ogg", "Og"}, {"png.wav", "\x89PNG\r\n\x1a\n...."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        EXPECT_EQ(AudioClip::Load(Write(c.name, c.bytes)), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load"));
    }
    TestSupport::LogCapture log;
    EXPECT_EQ(AudioClip::Load(folder_.Path() / "missing.ogg"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.ogg"));
}

// The SDL2_mixer backend against SDL's silent "dummy" driver, and the fall-back when no driver
// opens.
class SdlAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        AudioDevice::Reset();
    }
    void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override {
        AudioTest::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(SdlAudioTest, DecodesAndPlaysThroughTheDevice) {
    UseDriver("dummy");
    auto clip = AudioClip::Load(Write("long.wav", WavBytes(22050)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(AudioDevice::Recorder(), nullptr);
    AudioSource source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(true);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    TestSupport::LogCapture log;
    std::string broken = WavBytes(100);
    broken.replace(12, 24, std::string(24, '\xee'));
    EXPECT_EQ(AudioClip::Load(Write("broken.wav", broken)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load"));
}

TEST_F(SdlAudioTest, WithoutADeviceFallsBackToTheRecorder) {
    UseDriver("no-such-driver");
    TestSupport::LogCapture log;
    auto clip = Clip("tapBtn");
    ASSERT_NE(AudioDevice::Recorder(), nullptr);
    AudioSource source;
    source.PlayOneShot(clip);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No audio device"));
    EXPECT_EQ(Recorder().Plays().size(), 1u);
}

}  // namespace
