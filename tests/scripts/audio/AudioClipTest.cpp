#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFixture.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DefaultRNG.h"
#include "libs/core/RNG.h"
#include "scripts/audio/GroupAudioClip.h"
#include "scripts/audio/NamedAudioClip.h"

namespace SoundTests {
namespace {

using VardixGames::Core::DefaultRNG;
using VardixGames::Core::RNG;
using VardixGames::UI::GroupAudioClip;
using VardixGames::UI::NamedAudioClip;

class AudioClipTest : public SoundFixture {
protected:
    GroupAudioClip Group(int count, bool playDifferent = true, float restartDelay = 0.0f) {
        GroupAudioClip group;
        group.playDifferent = playDifferent;
        group.restartDelay = restartDelay;
        for (int i = 0; i < count; ++i)
            group.variations.push_back(Clip("v" + std::to_string(i)));
        return group;
    }

    static int Repeats(const std::vector<std::string>& plays) {
        int repeats = 0;
        for (std::size_t i = 1; i < plays.size(); ++i)
            repeats += plays[i] == plays[i - 1];
        return repeats;
    }
};

TEST_F(AudioClipTest, RestartDelayKeepsQuickReplaysQuiet) {
    auto tap = Clip("tap", 1.0f, 0.5f);
    tap.PlayEffect();
    clock.Advance(0.3);
    tap.PlayEffect();
    EXPECT_EQ(Played().size(), 1u);
    clock.Advance(0.2);  // 0.5 s since the play that sounded
    tap.PlayEffect();
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioClipTest, RestartDelayIsNotFooledByAWallClockSetBack) {
    auto tap = Clip("tap", 1.0f, 0.5f);
    tap.PlayEffect();
    clock.SetUtcNow(clock.UtcNow().AddHours(-3));
    clock.Advance(0.6);
    tap.PlayEffect();
    clock.SetUtcNow(clock.UtcNow().AddHours(5));
    tap.PlayEffect();  // a wall clock set forward lets nothing through early either
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioClipTest, NoDelayMeansEveryPlaySounds) {
    auto tap = Clip("tap");
    for (int i = 0; i < 3; ++i)
        tap.PlayEffect();
    EXPECT_EQ(Played().size(), 3u);
    EXPECT_FALSE(tap.lastPlayedTime.has_value());
}

TEST_F(AudioClipTest, NamedClipPlaysItsAudioWhenSet) {
    NamedAudioClip named;
    named.PlayEffect();
    named.audio = Clip("named");
    named.PlayEffect();
    EXPECT_EQ(Played(), std::vector<std::string>{"named"});
}

TEST_F(AudioClipTest, GroupOfOneVariationPlaysItOnEveryCall) {
    auto group = Group(1);
    group.variations[0].restartDelay = 100.0f;  // the group's delay holds, not the variation's
    for (int i = 0; i < 4; ++i)
        group.PlayEffect();
    EXPECT_EQ(Played(), std::vector<std::string>(4, "v0"));
    EXPECT_EQ(group.lastPlayed, 0u);
}

TEST_F(AudioClipTest, EmptyGroupPlaysNothing) {
    GroupAudioClip group;
    group.PlayEffect();
    EXPECT_TRUE(Played().empty());
}

// Each play draws, and while the draw is the last variation draws again, at most five more
// times; the last draw stands. A twin generator with the same seed shows the draws taken.
TEST_F(AudioClipTest, GroupAvoidsTheLastVariationForUpToSixDraws) {
    for (int seed : {1, 7, 2024}) {
        RNG::GetGenerator().SetSeed(seed);
        auto twin = DefaultRNG::FromSeed(seed);
        auto group = Group(2);
        Recorder().ClearPlays();
        std::vector<std::string> expected;
        int last = -1;
        for (int play = 0; play < 400; ++play) {
            group.PlayEffect();
            int drawn = twin->IntRange(0, 1);
            for (int redraw = 0; redraw < 5 && drawn == last; ++redraw)
                drawn = twin->IntRange(0, 1);
            last = drawn;
            expected.push_back("v" + std::to_string(drawn));
        }
        EXPECT_EQ(Played(), expected) << "seed " << seed;
        EXPECT_LT(Repeats(Played()), 400 / 64 * 3) << "seed " << seed;
    }
}

TEST_F(AudioClipTest, GroupOfThreeRarelyRepeatsAndRepeatsFreelyWithoutPlayDifferent) {
    RNG::GetGenerator().SetSeed(42);
    auto different = Group(3);
    for (int i = 0; i < 300; ++i)
        different.PlayEffect();
    EXPECT_LE(Repeats(Played()), 3);

    Recorder().ClearPlays();
    auto free = Group(3, false);
    for (int i = 0; i < 300; ++i)
        free.PlayEffect();
    int repeats = Repeats(Played());
    EXPECT_GT(repeats, 60);  // about one in three
    EXPECT_LT(repeats, 140);
}

TEST_F(AudioClipTest, GroupDelayHoldsTheGroupButNotItsVariationsOwnDelays) {
    auto group = Group(2, true, 0.5f);
    for (auto& variation : group.variations)
        variation.restartDelay = 100.0f;
    group.PlayEffect();
    group.PlayEffect();  // within the group's delay
    EXPECT_EQ(Played().size(), 1u);
    clock.Advance(0.5);
    group.PlayEffect();
    clock.Advance(0.5);
    group.PlayEffect();
    EXPECT_EQ(Played().size(), 3u);
}

}  // namespace
}  // namespace SoundTests
