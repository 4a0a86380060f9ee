// The opponents drawn from a seed: names, curves, crowns and avatars repeat exactly.

#include "scripts/feature/marathon/bots/BotSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "libs/core/DefaultRNG.h"
#include "tests/scripts/feature/marathon/MarathonTest.h"

namespace Game {
namespace {

using Bot = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // name index, curve, crown

// Seeds the marathon's generator through Data().rng, has RestoreBucket draw the opponents and
// compares them field by field. RestoreBucket keeps a bucket that already exists, so a test that
// wants a new draw must reset the bucket first. Settings are shared through BotSettings::Set, and
// each test that depends on their content puts its own in place before drawing.
class BotSettingsTest : public MarathonTest {
protected:
    // 10 names, 3 time curves and 2 result curves, for a table of 6.
    static BotSettings GoldenSettings() {
        // The list sizes bound the indices in the expected draws: names 0 to 9, time curves 0 to
        // 2, result curves 0 to 1. Each name ends in its own index, so a name shows which entry
        // was picked.
        BotSettings settings;
        settings.marathonCurves = {Engine::Curve::Linear(0, 0, 1, 1), Engine::Curve::Linear(0, 0, 1, 2)};
        settings.timeCurves = {Engine::Curve::Linear(0, 0, 1, 1), Engine::Curve::Linear(0, 0, 1, 2),
                               Engine::Curve::Linear(0, 0, 1, 3)};
        for (int i = 0; i < 10; ++i) {
            settings.namesEn.push_back("en" + std::to_string(i));
            settings.namesRu.push_back("ru" + std::to_string(i));
        }
        return settings;
    }

    static std::vector<Bot> Bots() {
        std::vector<Bot> bots;
        // The bucket must exist, so RestoreBucket has to run before this.
        for (const BotSettingsData& bot : *Profile::marathon->bucket)
            bots.emplace_back(bot.nameIndex, bot.curveIndex, bot.crown);
        return bots;
    }
};

TEST_F(BotSettingsTest, TheSameSeedAlwaysDrawsTheSameOpponents) {
    struct Case {
        std::int32_t seed;
        std::int32_t resultCurve;
        std::vector<Bot> bots;
    };
    // A table of 6 has five opponents, the player taking the last row. A crown of -1 means none,
    // and a name index of -1 stands for the default name. The values pin the order of the draws:
    // one draw more, fewer or moved changes them.
    const std::vector<Case> cases{
        {42, 1, {{1, 1, -1}, {2, 2, 2}, {6, 0, -1}, {3, 0, 0}, {4, 0, 2}}},
        {123456789, 1, {{1, 2, -1}, {6, 2, 1}, {4, 2, -1}, {-1, 1, -1}, {-1, 1, -1}}},
    };
    BotSettings::Set(GoldenSettings());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Data().rng = c.seed;
        Profile::marathon->bucket.reset();
        Profile::marathon->RestoreBucket();
        EXPECT_EQ(Profile::marathon->resultCurveIndex, c.resultCurve);
        EXPECT_EQ(Bots(), c.bots);
    }
}

TEST_F(BotSettingsTest, ABucketIsDrawnOnceUntilItIsRegenerated) {
    BotSettings::Set(GoldenSettings());
    Data().rng = 42;
    Profile::marathon->RestoreBucket();
    Data().rng = 123456789;
    Profile::marathon->RestoreBucket();
    EXPECT_EQ(std::get<0>(Bots()[0]), 1);
    // Name index 1 comes first for both seeds, so only the curve tells them apart: 1 for seed 42,
    // 2 for the other. A second draw would show up here.
    EXPECT_EQ(std::get<1>(Bots()[0]), 1);
}

TEST_F(BotSettingsTest, MoreRowsThanNamesGiveOneOpponentPerName) {
    BotSettings::Set(GoldenSettings());
    Cfg::marathon->bucketSize = 100;
    Data().rng = 7;
    Profile::marathon->RestoreBucket();
    // 100 rows would need 99 opponents, but the ten names set the limit.
    ASSERT_EQ(Profile::marathon->bucket->size(), 10u);
    // The false argument rules out default names, so three opponents must get three real name
    // indices.
    std::vector<BotSettingsData> many =
        GoldenSettings().GetBots(3, false, *VardixGames::Core::DefaultRNG::FromSeed(1));
    ASSERT_EQ(many.size(), 3u);
    for (const BotSettingsData& bot : many)
        EXPECT_NE(bot.nameIndex, -1) << "no default names unless asked";
}

TEST_F(BotSettingsTest, OnlyTheFirstFifteenOpponentsCanWearACrown) {
    BotSettings settings = GoldenSettings();
    // Raises the list from 10 names to 60, enough for the 59 opponents of the table, which would
    // otherwise stop at ten.
    for (int i = 10; i < 60; ++i) {
        settings.namesEn.push_back("en" + std::to_string(i));
        settings.namesRu.push_back("ru" + std::to_string(i));
    }
    BotSettings::Set(settings);
    Cfg::marathon->bucketSize = 60;
    // Crowns depend on the draw, so one seed could miss a crown by chance.
    for (std::int32_t seed : {1, 2, 3, 4, 5}) {
        Data().rng = seed;
        Profile::marathon->bucket.reset();
        Profile::marathon->RestoreBucket();
        for (std::size_t i = 15; i < Profile::marathon->bucket->size(); ++i)
            EXPECT_EQ((*Profile::marathon->bucket)[i].crown, -1) << "seed " << seed << " bot " << i;
    }
}

TEST_F(BotSettingsTest, NamesFollowTheLanguageAndAreClamped) {
    BotSettings::Set(GoldenSettings());
    const BotSettings& settings = BotSettings::Get();
    struct Case {
        const char* language;
        std::int32_t index;
        const char* name;
    };
    // Indices are clamped to the list, -5 to the first name and 99 to the last, 9. Only -1 is
    // exempt and gives the default name.
    for (const Case& c : std::vector<Case>{{"en", 3, "en3"},
                                           {"ru", 3, "ru3"},
                                           {"en", -5, "en0"},
                                           {"ru", 99, "ru9"},
                                           {"ru", -1, "Player"}}) {
        // The settings were fetched before any language was set, so the language must be read at
        // each GetName call.
        Scheme::SchemeContext::SetLanguageSource([&c] { return std::string(c.language); });
        EXPECT_EQ(settings.GetName(c.index), c.name) << c.language << " " << c.index;
    }
}

TEST_F(BotSettingsTest, AnAvatarDependsOnlyOnTheName) {
    const BotSettings& settings = BotSettings::Get();
    EXPECT_EQ(settings.GetAvatar("abc"), "avatar_fox");
    EXPECT_EQ(settings.GetAvatar("Player"), "avatar_cat");
    // The same text built from two pieces: the choice must rest on the characters, not on where
    // the string is stored.
    EXPECT_EQ(settings.GetAvatar("abc"), settings.GetAvatar(std::string("ab") + "c"));
}

TEST_F(BotSettingsTest, TheShippedSettingsHoldTwoEqualListsOfNicknames) {
    // Drops settings put in place by other tests, so that Get returns the shipped ones.
    BotSettings::Reset();
    const BotSettings& shipped = BotSettings::Get();
    EXPECT_FALSE(shipped.marathonCurves.empty());
    EXPECT_FALSE(shipped.timeCurves.empty());
    ASSERT_EQ(shipped.namesEn.size(), 200u);
    ASSERT_EQ(shipped.namesRu.size(), 200u);
    const std::set<std::string> distinctEn(shipped.namesEn.begin(), shipped.namesEn.end());
    // A set drops duplicates, so an equal count means that all names differ.
    EXPECT_EQ(distinctEn.size(), 200u);
    for (const std::string& name : shipped.namesEn)
        EXPECT_TRUE(name.size() >= 3 && name.size() <= 12) << name;
}

}  // namespace
}  // namespace Game
