#include "scripts/audio/SoundController.h"

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/audio/AudioMixer.h"

namespace SoundTests {
namespace {

using Engine::AudioGroup;
using Engine::AudioMixer;
using VardixGames::UI::SoundController;

struct DecibelCase {
    float volume;
    float percent;
    float decibels;
};

class MusicDecibelTable : public testing::TestWithParam<DecibelCase> {};

TEST_P(MusicDecibelTable, FallsSlowlyNearFullAndFastNearSilence) {
    EXPECT_NEAR(SoundController::MusicDecibels(GetParam().volume, GetParam().percent), GetParam().decibels,
                1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Levels, MusicDecibelTable,
                         testing::Values(DecibelCase{1.0f, 1.0f, 0.0f}, DecibelCase{1.0f, 0.5f, -20.0f},
                                         DecibelCase{1.0f, 0.25f, -45.0f}, DecibelCase{1.0f, 0.0f, -80.0f},
                                         DecibelCase{0.5f, 1.0f, -20.0f}, DecibelCase{0.5f, 0.5f, -45.0f},
                                         // out-of-range settings stay on the scale
                                         DecibelCase{2.0f, 1.0f, -80.0f}, DecibelCase{1.5f, 1.0f, -20.0f}));

using SoundControllerTest = SoundFixture;

TEST_F(SoundControllerTest, FirstMusicFadesInFromSilenceWithoutAFadeOut) {
    auto menu = Clip("menu", 0.6f);
    controller->SetMusic(&menu);

    // It starts at once, looping, at the record's volume, from silence.
    ASSERT_EQ(Played(), std::vector<std::string>{"menu"});
    EXPECT_TRUE(Recorder().Plays()[0].loop);
    EXPECT_FLOAT_EQ(controller->music.Volume(), 0.6f);
    EXPECT_FLOAT_EQ(MusicDecibels(), -80.0f);

    Tick(0.25);
    EXPECT_NEAR(MusicDecibels(), -45.0f, 1e-3f);
    Tick(0.25);
    EXPECT_NEAR(MusicDecibels(), -20.0f, 1e-3f);
    Tick(0.5);
    EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);
    EXPECT_FLOAT_EQ(controller->musicPercent, 1.0f);
    EXPECT_FLOAT_EQ(AudioMixer::GroupGain(AudioGroup::Music), 1.0f);
}

TEST_F(SoundControllerTest, SameMusicChangesNothingUnlessRestarted) {
    auto menu = Clip("menu");
    controller->SetMusic(&menu);
    Tick(1.0);
    auto fade = controller->musicTween;

    controller->SetMusic(&menu);
    EXPECT_EQ(controller->musicTween, fade);
    EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);

    controller->SetMusic(&menu, true);
    Tick(0.5);
    EXPECT_NEAR(MusicDecibels(), -20.0f, 1e-3f);  // half way out
    Tick(0.5);
    EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "menu"}));
    EXPECT_LT(MusicDecibels(), -19.0f);  // and in again from silence
    Tick(1.0);
    EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);
}

TEST_F(SoundControllerTest, SwitchFadesOutInProportionToTheLevelThenStartsTheNewMusic) {
    auto menu = Clip("menu");
    auto level = Clip("level");
    controller->SetMusic(&menu);
    Tick(0.5);  // half faded in

    controller->SetMusic(&level);
    EXPECT_EQ(controller->currentMusic, &level);
    // The fade-out starts from full level and lasts half the fade time.
    EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);
    Tick(0.25);
    EXPECT_EQ(Played(), std::vector<std::string>{"menu"});
    Tick(0.25);
    EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "level"}));
    EXPECT_EQ(controller->music.Clip()->Name(), "level");
    Tick(1.0);
    EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);
}

TEST_F(SoundControllerTest, SwitchFromSilenceStartsTheNewMusicAtOnce) {
    auto menu = Clip("menu");
    auto level = Clip("level");
    controller->SetMusic(&menu);
    controller->SetMusic(&level);  // the level is still 0: a fade-out of no length
    EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "level"}));
    Tick(1.0);
    EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);
}

TEST_F(SoundControllerTest, ClearFadesOutThenDropsTheMusic) {
    auto menu = Clip("menu");
    controller->SetMusic(&menu);
    Tick(1.0);
    controller->ClearMusic();
    Tick(0.5);
    EXPECT_TRUE(controller->music.IsPlaying());
    Tick(0.5);
    EXPECT_FALSE(controller->music.IsPlaying());
    EXPECT_EQ(controller->music.Clip(), nullptr);
    EXPECT_EQ(controller->currentMusic, nullptr);

    // With no current music the next one fades in from silence again.
    controller->SetMusic(&menu);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(SoundControllerTest, ForceClearDropsTheMusicAndStopsTheFade) {
    auto menu = Clip("menu");
    controller->SetMusic(&menu);
    Tick(0.5);
    controller->ForceClearMusic();
    EXPECT_FALSE(controller->music.IsPlaying());
    EXPECT_EQ(controller->currentMusic, nullptr);
    EXPECT_FLOAT_EQ(controller->musicPercent, 0.0f);
    Tick(1.0);  // no fade runs on
    EXPECT_FLOAT_EQ(controller->musicPercent, 0.0f);
}

TEST_F(SoundControllerTest, MusicVolumeSettingScalesTheFade) {
    auto menu = Clip("menu");
    controller->SetMusic(&menu);
    Tick(1.0);
    controller->SetMusicVolume(0.5f);
    EXPECT_NEAR(MusicDecibels(), -20.0f, 1e-3f);
}

TEST_F(SoundControllerTest, EffectsVolumeReachesTheEffectsGroupAsGain) {
    controller->SetEffectsVolume(0.5f);
    EXPECT_NEAR(AudioMixer::GroupGain(AudioGroup::Effects), 0.75f, 1e-4f);
    controller->SetEffectsVolume(0.0f);
    EXPECT_NEAR(AudioMixer::GroupGain(AudioGroup::Effects), 0.0f, 1e-4f);
    controller->SetEffectsVolume(1.0f);
    EXPECT_NEAR(AudioMixer::GroupGain(AudioGroup::Effects), 1.0f, 1e-4f);
    EXPECT_NEAR(AudioMixer::GroupGain(AudioGroup::Music), 1.0f, 1e-4f);  // the music is left alone
}

TEST_F(SoundControllerTest, EffectPlaysOnceAtTheRecordsVolume) {
    auto tap = Clip("tap", 0.8f);
    tap.PlayEffect();
    ASSERT_EQ(Recorder().Plays().size(), 1u);
    EXPECT_TRUE(Recorder().Plays()[0].oneShot);
    EXPECT_FALSE(Recorder().Plays()[0].loop);
    EXPECT_FLOAT_EQ(Recorder().Plays()[0].volume, 0.8f);
}

TEST_F(SoundControllerTest, MutedEffectsStartNothingAndReleaseNothingLater) {
    auto tap = Clip("tap");
    controller->SetEffectsMuted(true);
    tap.PlayEffect();
    controller->PlayEffect(&tap);
    controller->SetEffectsMuted(false);
    Tick(0.1);
    EXPECT_TRUE(Played().empty());
    tap.PlayEffect();
    EXPECT_EQ(Played(), std::vector<std::string>{"tap"});
}

TEST_F(SoundControllerTest, MutedMusicKeepsPlayingSilently) {
    auto menu = Clip("menu");
    controller->SetMusicMuted(true);
    controller->SetMusic(&menu);
    Tick(1.0);
    EXPECT_TRUE(controller->music.IsPlaying());
    EXPECT_EQ(Recorder().PlayingGains(), std::vector<float>{0.0f});
    controller->SetMusicMuted(false);
    EXPECT_EQ(Recorder().PlayingGains(), std::vector<float>{1.0f});
}

TEST_F(SoundControllerTest, ClipsWithoutSoundOrControllerPlayNothing) {
    VardixGames::UI::SingleAudioClip silent;
    silent.PlayEffect();
    controller->PlayEffect(nullptr);
    auto tap = Clip("tap");
    Engine::Scene::Destroy(&controller->Object());
    Engine::Scene::ProcessDestroys();
    EXPECT_EQ(SoundController::instance, nullptr);
    tap.PlayEffect();
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace SoundTests
