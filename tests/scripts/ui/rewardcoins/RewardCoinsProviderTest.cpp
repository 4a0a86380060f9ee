#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "libs/core/Stats.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/scheme/CoinsRewardAppearedData.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/overlay/AdPlaceholders.h"
#include "tests/scripts/level/LevelScreenFixture.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

// The level screen with the icon switched on (every other setting its default: 10 s of waiting,
// 10 s without a word, level 13, 200 coins, one reward).
class RewardCoinsProviderTest : public LevelScreenFixture {
protected:
    RewardCoinsProviderTest() {
        Cfg::coinsRewardAppeared.emplace().enable = true;
        VardixGames::Core::Stats::Add<BalanceChangeEvent>([this](const BalanceChangeEvent& e) {
            if (e.resource == ProfileItems::Coins)
                coinChanges.push_back(e);
        });
    }

    ~RewardCoinsProviderTest() override { Network().SetOverlay(nullptr); }

    static Sdk::SimulatedAdNetwork& Network() { return Sdk::SimulatedAdNetwork::Shared(); }
    // The test ads with their rewarded unit on that script, loaded.
    void StartAds(const Sdk::AdUnitScript& rewarded = {}) {
        Network().ScriptUnit(TestSupport::TestAds::RewardedUnit, rewarded);
        TestSupport::TestAds::Start();
        driver.StepSeconds(0.2);
    }
    static std::int32_t Coins() { return Profile::items->GetCount(ProfileItems::Coins); }
    bool IconShown() const { return driver.Find("RewardCoinsIcon") != nullptr; }

    // Seconds of play until the icon pops up, none within `limit`.
    std::optional<double> SecondsUntilIcon(double limit) {
        for (double waited = 0; waited < limit; waited += driver.FrameTime()) {
            if (IconShown())
                return waited;
            driver.StepFrame();
        }
        return std::nullopt;
    }

    void EmptyTheDeck() {
        ExtraDeckBehaviour& deck = *Screen().extraDeck;
        while (deck.CoveredCardsCount() > 0)
            deck.DrawNextCard(0);
    }

    // Taps the icon and lets the ad run to its end and close by itself (no overlay).
    void TapIconAndWatch() {
        ASSERT_TRUE(driver.Tap("RewardCoinsIcon"));
        driver.StepSeconds(1.0);
    }

    std::vector<BalanceChangeEvent> coinChanges;
};

TEST_F(RewardCoinsProviderTest, TheIconAppearsWhenThePlayerSeemsStuckFromItsLevelOn) {
    struct Case {
        const char* name;
        bool enable;
        std::int32_t level;
        bool applyWord;  // CAT, 2 s into play
        bool emptyDeck;  // right after the word
        // Seconds of play from the word (or from the deal) until the icon shows; none: never.
        std::optional<double> shownAfter;
    };
    const Case cases[] = {
        {"switched off", false, 13, false, false, std::nullopt},
        {"below its level", true, 12, false, false, std::nullopt},
        // The deal took one of the first ten seconds of both waits.
        {"both waits over", true, 13, false, false, 9.0},
        {"a word starts the stuck time again", true, 13, true, false, 10.0},
        // The first wait ends 10 s after the screen opened, about 7 s after the word.
        {"an empty deck counts as stuck at once", true, 13, true, true, 7.0},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cfg::coinsRewardAppeared->enable = c.enable;
        Play(FixtureLevel(c.level));
        ASSERT_GT(Screen().extraDeck->CoveredCardsCount(), 0);
        if (c.applyWord) {
            driver.StepSeconds(1.0);
            SpellAndApply(u"CAT");
            ASSERT_LT(Screen().inputBoard->TimerNotApplyWord(), 0.1f);
        }
        if (c.emptyDeck)
            EmptyTheDeck();
        const std::optional<double> shown = SecondsUntilIcon(40.0);
        if (c.shownAfter) {
            ASSERT_TRUE(shown.has_value());
            EXPECT_NEAR(*shown, *c.shownAfter, 1.0);
        } else {
            EXPECT_FALSE(shown.has_value());
        }
        LevelController::FinishLevel();
        UI::LevelPanel.Close();
        driver.StepSeconds(0.5);
    }
}

// Left alone, the icon drains over its show time and hides; the wait starts over then, not while
// it was shown, and an untouched icon costs none of the screen's rewards.
TEST_F(RewardCoinsProviderTest, AnIconLeftAloneHidesAfterItsShowTimeAndComesBackAfterTheWait) {
    Cfg::coinsRewardAppeared->timerShow = 5;
    StartAds();
    Play(FixtureLevel(13));
    for (int show = 0; show < 3; ++show) {
        SCOPED_TRACE(show);
        ASSERT_TRUE(SecondsUntilIcon(12.0).has_value());
        driver.StepSeconds(4.5);
        EXPECT_TRUE(IconShown());
        driver.StepSeconds(1.0);
        EXPECT_FALSE(IconShown());
        EXPECT_FALSE(SecondsUntilIcon(9.0).has_value());
    }
    EXPECT_TRUE(coinChanges.empty());
}

// Through the frame driver, as a player: the icon, the ad's placeholder with its countdown, its
// close button, then the coins with the items-received panel, once.
TEST_F(RewardCoinsProviderTest, AWatchedAdPaysTheCoinsOnceAndTheIconStaysAway) {
    Sdk::AdPlaceholders placeholders(Network());
    Network().SetOverlay(&placeholders);
    Sdk::AdUnitScript script;
    script.adSeconds = 5.0;
    StartAds(script);
    Play(FixtureLevel(13));
    ASSERT_TRUE(SecondsUntilIcon(12.0).has_value());
    EXPECT_EQ(driver.TextOf("RewardCoinsIcon"), "+200");
    const std::int32_t before = Coins();

    ASSERT_TRUE(driver.Tap("RewardCoinsIcon"));
    driver.StepFrames(3);
    ASSERT_NE(driver.Find("AdFullscreen"), nullptr);
    EXPECT_EQ(driver.TextOf("AdCloseCaption"), "Close 5");
    driver.StepSeconds(0.5);
    EXPECT_FALSE(IconShown());
    driver.StepSeconds(5.0);
    EXPECT_EQ(driver.TextOf("AdCloseCaption"), "Close");
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(driver.Tap("AdClose"));
    driver.StepSeconds(0.5);

    EXPECT_EQ(driver.Find("AdFullscreen"), nullptr);
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);
    ASSERT_EQ(coinChanges.size(), 1u);
    EXPECT_TRUE(coinChanges[0].income);
    EXPECT_EQ(coinChanges[0].amount, 200);
    EXPECT_EQ(coinChanges[0].source.type, std::optional<std::string>("iaa"));
    EXPECT_EQ(coinChanges[0].source.name, std::optional<std::string>("reward_appeared_icon"));

    // One reward per screen: the icon stays away for the rest of the level.
    EXPECT_FALSE(SecondsUntilIcon(60.0).has_value());
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_EQ(coinChanges.size(), 1u);
}

// How a rewarded ad ends without its reward, each in a fresh game.
struct Unrewarded {
    const char* name;
    Sdk::AdUnitScript script;
};

Sdk::AdUnitScript ClosedEarly() {
    Sdk::AdUnitScript script;
    script.rewardOrder = Sdk::RewardOrder::NoReward;
    return script;
}

Sdk::AdUnitScript DisplayFailed() {
    Sdk::AdUnitScript script;
    script.displayError = Sdk::AdErrorCode::Unspecified;
    return script;
}

Sdk::AdUnitScript NoFill() {
    Sdk::AdUnitScript script;
    script.neverFill = true;
    return script;
}

class UnrewardedAdTest : public RewardCoinsProviderTest, public testing::WithParamInterface<Unrewarded> {};

TEST_P(UnrewardedAdTest, PaysNothingAndTheIconComesBackAfterItsWait) {
    StartAds(GetParam().script);
    Play(FixtureLevel(13));
    ASSERT_TRUE(SecondsUntilIcon(12.0).has_value());
    const std::int32_t before = Coins();
    TapIconAndWatch();
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(UI::GoodsReceivingPanel.isShow);
    EXPECT_TRUE(coinChanges.empty());
    // The wait starts over when the ad is done, and the player is still stuck.
    const std::optional<double> back = SecondsUntilIcon(15.0);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(*back, 9.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Endings, UnrewardedAdTest,
                         testing::Values(Unrewarded{"ClosedBeforeItsReward", ClosedEarly()},
                                         Unrewarded{"DisplayFailed", DisplayFailed()},
                                         Unrewarded{"NoFill", NoFill()}),
                         [](const testing::TestParamInfo<Unrewarded>& info) { return info.param.name; });

TEST_F(RewardCoinsProviderTest, TheRewardsPerScreenStopAtTheirLimitAndANewScreenStartsAfresh) {
    Cfg::coinsRewardAppeared->maxCountActivate = 2;
    StartAds();
    Play(FixtureLevel(13));
    for (int reward = 0; reward < 2; ++reward) {
        SCOPED_TRACE(reward);
        ASSERT_TRUE(SecondsUntilIcon(12.0).has_value());
        TapIconAndWatch();
        UI::GoodsReceivingPanel.Close();
        driver.StepSeconds(0.5);
    }
    EXPECT_EQ(coinChanges.size(), 2u);
    EXPECT_FALSE(SecondsUntilIcon(30.0).has_value());

    LevelController::FinishLevel();
    UI::LevelPanel.Close();
    driver.StepSeconds(0.5);
    Play(FixtureLevel(13));
    EXPECT_TRUE(SecondsUntilIcon(12.0).has_value());
}

// The ad's answers reach nothing once the screen that asked for them is gone.
TEST_F(RewardCoinsProviderTest, AnAdEndingAfterTheScreenClosedPaysNothing) {
    Sdk::AdUnitScript script;
    script.adSeconds = 3.0;
    StartAds(script);
    Play(FixtureLevel(13));
    ASSERT_TRUE(SecondsUntilIcon(12.0).has_value());
    const std::int32_t before = Coins();
    ASSERT_TRUE(driver.Tap("RewardCoinsIcon"));
    driver.StepFrames(2);
    ASSERT_TRUE(Network().IsShowingFullscreen());
    LevelController::FinishLevel();
    UI::LevelPanel.Close();
    driver.StepSeconds(5.0);
    EXPECT_FALSE(Network().IsShowingFullscreen());
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(UI::GoodsReceivingPanel.isShow);
}

}  // namespace
}  // namespace Game::Testing
