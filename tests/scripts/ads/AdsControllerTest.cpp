// The ad gate on the simulated network: the interstitial pacing rules with their refusal texts,
// rewarded ads that pay once and only when earned, and every request ending in one callback.

#include "scripts/ads/AdsController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/TimeSpan.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "tests/scripts/ads/AdsFixture.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

using TestSupport::TestAds;

// Asks the ad gate for interstitials and rewarded ads on the simulated network and counts the
// callbacks each request ends in. Most cases bring the ads up with StartAds, set level, clock and
// flags, make the request, then step frames so that the scripted ad is shown and closed. The gate
// and the network are static, so the tables reset what an earlier row could leave behind. The
// constructor toggles the warnings on, because refusal texts are logged only then.
class AdsControllerTest : public AdsFixture {
protected:
    AdsControllerTest() { AdsController::ToggleWarnings(); }

    // The player lives through the seconds; the wall clock also jumps an hour, which must not count.
    void Live(double seconds) {
        driver.Clock().Advance(seconds);
        driver.Clock().SetUtcNow(driver.Clock().UtcNow() + Engine::TimeSpan::FromHours(1));
    }

    // The counters add up over all requests of a case, so the tables clear them before each row.
    int finishes = 0;
    int cancels = 0;
    Engine::Action finish{[this] { ++finishes; }};
    Engine::Action cancel{[this] { ++cancels; }};
};

// Rows stand on both sides of the limits. Completing even level 18 is refused while odd 17 is
// shown, and leaving level 18 is shown as well. Levels 31 and 32 are shown after 0 seconds, so the
// delay binds only the pause ad, which is refused after 59 seconds and shown after 60.
TEST_F(AdsControllerTest, InterstitialsFollowThePacingRulesAndEveryRequestCallsBackOnce) {
    struct Case {
        const char* name;
        AdContext context;
        std::int32_t level;
        double secondsSinceLast;
        bool shown;
        const char* warning;  // empty: shown, or refused silently
        bool skipFlag = false;
        bool disabled = false;
        bool started = true;
    };
    const Case cases[] = {
        {"level 15", AdContext::LevelCompleted, 15, 100, false,
         "Interstitial:LevelCompleted level less than 15"},
        {"odd level 17", AdContext::LevelCompleted, 17, 100, true, ""},
        {"even level 18", AdContext::LevelCompleted, 18, 100, false,
         "Interstitial:LevelCompleted level less than 30"},
        {"exit on even level 18", AdContext::LevelExit, 18, 100, true, ""},
        {"level 31", AdContext::LevelCompleted, 31, 0, true, ""},
        {"level 32", AdContext::LevelCompleted, 32, 0, true, ""},
        {"pause at 31 after 59 s", AdContext::Pause, 31, 59, false,
         "Interstitial:Pause pause ad delay not elapsed"},
        {"pause at 31 after 60 s", AdContext::Pause, 31, 60, true, ""},
        {"pause at 30", AdContext::Pause, 30, 100, false, "Interstitial:Pause level less than 30"},
        {"after a link", AdContext::LevelCompleted, 31, 100, false,
         "Interstitial:LevelCompleted ad skipped after link open or in specific window", true},
        {"ads disabled", AdContext::LevelCompleted, 31, 100, false,
         "Interstitial:LevelCompleted not ready or disabled", false, true},
        {"before the start-up is over", AdContext::LevelCompleted, 31, 100, false, "", false, false, false},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsController::Reset();
        // Reset also turns the warnings off, so they have to be switched on again for each row.
        AdsController::ToggleWarnings();
        AdsController::IsDelayConditionNotMet({});  // the first use starts the pause delay
        Live(c.secondsSinceLast);
        level = c.level;
        if (c.skipFlag)
            AdsController::NotShowAfterPause();
        // Both flags are written in every row, also with their usual values, so that one row's
        // setting does not reach the next.
        AppLovin::SetDisabled(c.disabled);
        Application::isStarted = c.started;
        finishes = 0;
        // Created after the set-up, so it holds only what the request itself logs.
        TestSupport::LogCapture log;

        EXPECT_EQ(AdsController::ShowInterstitial(c.context, finish), c.shown);
        // A refusal calls finish at once, while a shown ad calls it only on closing. Hence the
        // count is 1 or 0 here and must be exactly 1 for both after the frames below.
        EXPECT_EQ(finishes, c.shown ? 0 : 1);
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning));
        } else {
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
        }
        if (c.shown) {
            EXPECT_EQ(Network().Calls().Last("ShowInterstitial")->parameters["placement"],
                      AdsController::PlacementText(c.context));
        }
        driver.StepFrames(6);  // shown, closed by itself, loaded again
        EXPECT_EQ(finishes, 1);
    }
}

// The flag is spent even though the request it blocks is refused. The second request is for a
// completed level, which the pause delay does not bind, so its success shows that the flag is
// gone.
TEST_F(AdsControllerTest, TheSkipFlagIsUsedUpByTheFirstRequest) {
    StartAds();
    AdsController::NotShowAfterPause();
    EXPECT_FALSE(AdsController::ShowInterstitial(AdContext::Pause, {}));
    EXPECT_TRUE(AdsController::ShowInterstitial(AdContext::LevelCompleted, {}));
}

TEST_F(AdsControllerTest, RequestsWithinThreeSecondsOfACloseAreRefusedAsAlreadyShowing) {
    StartAds();
    ASSERT_TRUE(AdsController::ShowInterstitial(AdContext::LevelCompleted, finish));
    driver.StepFrames(6);
    EXPECT_EQ(finishes, 1);
    TestSupport::LogCapture log;
    EXPECT_FALSE(AdsController::ShowInterstitial(AdContext::LevelExit, finish));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Interstitial:LevelExit ad already showing"));
    // The refused request has called finish as well, which makes two with the first ad's close.
    EXPECT_EQ(finishes, 2);
    driver.StepSeconds(3.0);
    EXPECT_TRUE(AdsController::ShowInterstitial(AdContext::LevelExit, finish));

    // The pause delay runs from the close of the last interstitial.
    driver.StepSeconds(10.0);
    // At most ten seconds have passed since the close, less than the 60 required, so the answer is
    // true and cancel is called. A further 60 seconds make it false.
    EXPECT_TRUE(AdsController::IsDelayConditionNotMet(cancel));
    EXPECT_EQ(cancels, 1);
    driver.Clock().Advance(60.0);
    EXPECT_FALSE(AdsController::IsDelayConditionNotMet(cancel));
}

// Only the order of reward and close decides: a reward before the close pays once, even if
// reported twice, and one after the close comes too late and counts as a cancel. Disabling the ads
// does not stop rewarded ones, so that row still pays.
TEST_F(AdsControllerTest, ARewardIsPaidOnceAndOnlyWhenItCameBeforeTheClose) {
    struct Case {
        const char* name;
        Sdk::AdUnitScript script;
        bool started;
        int finishes;
        int cancels;
        bool disabled = false;
    };
    Sdk::AdUnitScript rewardFirst;
    Sdk::AdUnitScript hiddenFirst;
    hiddenFirst.rewardOrder = Sdk::RewardOrder::HiddenThenReward;
    Sdk::AdUnitScript displayFails;
    displayFails.displayError = Sdk::AdErrorCode::Unspecified;
    Sdk::AdUnitScript noFill;
    noFill.neverFill = true;
    Sdk::AdUnitScript twice;
    twice.rewardOrder = Sdk::RewardOrder::RewardTwiceThenHidden;
    const Case cases[] = {
        {"reward, then hidden", rewardFirst, true, 1, 0}, {"hidden, then reward", hiddenFirst, true, 0, 1},
        {"display failed", displayFails, true, 0, 1},     {"no fill", noFill, false, 0, 1},
        {"reward reported twice", twice, true, 1, 0},     {"ads disabled", rewardFirst, true, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the network is reset before the script is set, and the script is set
        // before StartAds loads the units. Otherwise the no-fill row would find an ad already
        // loaded.
        Network().Reset();
        AppLovin::Reset();
        AdsController::Reset();
        Network().ScriptUnit(TestAds::RewardedUnit, c.script);
        StartAds();
        AppLovin::SetDisabled(c.disabled);
        finishes = cancels = 0;
        EXPECT_EQ(AdsController::ShowRewarded(AdContext::GetCards, finish, cancel), c.started);
        EXPECT_EQ(cancels, c.started ? 0 : 1);  // a refusal answers at once
        driver.StepFrames(8);
        EXPECT_EQ(finishes, c.finishes);
        EXPECT_EQ(cancels, c.cancels);
        // Without a loaded ad the gate refuses by itself, and the network never gets a show call.
        EXPECT_EQ(Network().Calls().Count("ShowRewardedAd"), c.started ? 1 : 0);
    }
}

TEST_F(AdsControllerTest, ASecondRewardedRequestWhileOneIsUnderWayIsCancelledAndTheFirstStillPays) {
    Sdk::AdUnitScript script;
    // The ad lasts a second, so the requests made at once and after 0.5 seconds both fall while
    // the first is under way.
    script.adSeconds = 1.0;
    Network().ScriptUnit(TestAds::RewardedUnit, script);
    StartAds();
    int secondFinishes = 0;
    int secondCancels = 0;
    EXPECT_TRUE(AdsController::ShowRewarded(AdContext::RewardAppearedIcon, finish, cancel));
    EXPECT_FALSE(AdsController::ShowRewarded(
        AdContext::RewardAppearedIcon, [&] { ++secondFinishes; }, [&] { ++secondCancels; }));
    EXPECT_EQ(secondCancels, 1);
    driver.StepSeconds(0.5);
    EXPECT_FALSE(AdsController::ShowRewarded(
        AdContext::RewardAppearedIcon, [&] { ++secondFinishes; }, [&] { ++secondCancels; }));
    // Brings the total to 2 seconds, past the end of the ad, so the first request has had time to
    // pay.
    driver.StepSeconds(1.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(secondFinishes, 0);
    EXPECT_EQ(secondCancels, 2);
    EXPECT_EQ(Network().Calls().Count("ShowRewardedAd"), 1);
}

// Nothing is paid after 0.03 seconds and the reward is there after 0.07. Afterwards the gate is
// free again, though no ad was ever shown.
TEST_F(AdsControllerTest, TheInstantRewardPaysAfterAFewHundredthsWithoutTheNetwork) {
    StartAds();
    instantReward = true;
    EXPECT_TRUE(AdsController::ShowRewarded(AdContext::DailyGift, finish, cancel));
    driver.StepSeconds(0.03);
    EXPECT_EQ(finishes, 0);
    driver.StepSeconds(0.04);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Network().Calls().Count("ShowRewardedAd"), 0);
    EXPECT_FALSE(AdsController::IsShowing());
}

TEST_F(AdsControllerTest, RefusalsAreLoggedOnlyWhileWarningsAreOn) {
    // The constructor switched the warnings on, so this toggle switches them off.
    AdsController::ToggleWarnings();
    TestSupport::LogCapture log;
    AdsController::ShowInterstitial(AdContext::Pause, {});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    AdsController::ToggleWarnings();
    level = 40;
    // Gets past the pause delay, so that the refusal comes from the ads not being started and
    // carries that text.
    Live(100);
    AdsController::ShowInterstitial(AdContext::Pause, {});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Interstitial:Pause not ready or disabled"));
}

}  // namespace
}  // namespace Game
