// The facade on the simulated network: start-up, banners, load retries and the analytics of
// every impression.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "libs/core/Stats.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/ads/AppLovinInterstitialController.h"
#include "scripts/stats/AdRevenueEvent.h"
#include "scripts/stats/AdRevenueStatEvent.h"
#include "scripts/stats/AdShownEvent.h"
#include "scripts/stats/AdTapEvent.h"
#include "scripts/stats/VardixStats.h"
#include "tests/scripts/ads/AdsFixture.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

using TestSupport::TestAds;

// Drives the ads facade and its banner and interstitial controllers from the calling side, then
// reads the outcome from the simulated network's call log, its visible state or subscribed
// statistics events. The tests step frames on the driver before they check start-up, load retries,
// clicks and closing. A unit's script is installed before StartAds, because the first load has
// been made by the time StartAds returns.
class AppLovinTest : public AdsFixture {};

TEST_F(AppLovinTest, StartsOnceWithTheKeyAndEveryUnitAndCallsBackWhenReady) {
    // The capture opens before Init so that the search for the key below also covers what start-up
    // logs.
    TestSupport::LogCapture log;
    Scheme::AppLovinSettingsData settings = TestAds::Settings();
    settings.sdkKey = "secret-sdk-key";
    int ready = 0;
    AppLovin::Init(settings, [&] { ++ready; });
    // The callback does not run inside the first Init call: the count is still 0 here and reaches
    // 1 only after frames are stepped.
    EXPECT_EQ(ready, 0);
    driver.StepFrames(2);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(AppLovin::isInited);
    EXPECT_TRUE(Network().WasSdkKeyGiven());
    // Comparing vectors checks order as well as content: banner, interstitial, rewarded.
    EXPECT_EQ(
        Network().Calls().Last("Initialize")->parameters["adUnitIds"],
        (std::vector<std::string>{TestAds::BannerUnit, TestAds::InterstitialUnit, TestAds::RewardedUnit}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "Applovin SDK ready!"));
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("secret-sdk-key"), std::string::npos) << line.text;

    // Up already (the main scene loaded again): the callback runs at once, nothing restarts.
    AppLovin::Init(settings, [&] { ++ready; });
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(Network().Calls().Count("Initialize"), 1);
}

TEST_F(AppLovinTest, ABannerShowsFromItsLevelWithAdsOnAndARefusalKeepsTheLastPlacement) {
    StartAds();
    driver.StepFrames(2);
    // This accepted show sets the remembered pair, TopCenter and "main_screen", that each refused
    // show below must leave alone.
    AppLovinBannerController::ShowCustom("bottomBanner", Scheme::PlacementPosition::TopCenter, "main_screen");
    EXPECT_TRUE(Network().IsBannerVisible(TestAds::BannerUnit));
    AppLovinBannerController::HideAll();
    EXPECT_FALSE(Network().IsBannerVisible(TestAds::BannerUnit));

    // Each row breaks one condition and keeps the others good, so a refusal can have only one
    // cause. Level 2, for example, comes with ads on and a known banner name.
    struct Case {
        const char* name;
        std::int32_t level;
        bool disabled;
        const char* banner;
    };
    const Case refused[] = {
        {"below the first level", 2, false, "bottomBanner"},
        {"ads disabled", 40, true, "bottomBanner"},
        {"unknown banner", 40, false, "topBanner"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        level = c.level;
        // Set for every row, since the flag lasts between passes: the unknown-banner row would
        // otherwise still have ads disabled from the row before.
        AppLovin::SetDisabled(c.disabled);
        // Asks for a position and placement that differ from the remembered ones, so that
        // overwriting either on a refusal would show below.
        AppLovinBannerController::ShowCustom(c.banner, Scheme::PlacementPosition::BottomCenter,
                                             "level_screen");
        EXPECT_FALSE(Network().IsBannerVisible(TestAds::BannerUnit));
        EXPECT_EQ(AppLovinBannerController::CurrentPlacement(), "main_screen");
        EXPECT_EQ(AppLovinBannerController::CurrentPosition(), Scheme::PlacementPosition::TopCenter);
    }
    // Level 2 was refused and level 3 is accepted, which pins the first level to exactly 3.
    level = 3;
    AppLovin::SetDisabled(false);
    // ShowLast is given only the banner's name; position and placement must come from the first
    // accepted show, not from the three refusals.
    AppLovinBannerController::ShowLast("bottomBanner");
    EXPECT_TRUE(Network().IsBannerVisible(TestAds::BannerUnit));
    EXPECT_EQ(Network().Calls().Last("UpdateBannerPosition")->parameters["position"], 1);
    EXPECT_EQ(Network().Calls().Last("SetBannerPlacement")->parameters["placement"], "main_screen");

    // Disabling must also hide a banner that is already on screen, not just refuse the next show.
    AppLovin::SetDisabled(true);
    EXPECT_FALSE(Network().IsBannerVisible(TestAds::BannerUnit));
}

TEST_F(AppLovinTest, FailedLoadsRetryAfterTwoFourAndEightSecondsAndALoadStartsTheCountAgain) {
    Sdk::AdUnitScript failing;
    failing.failFirstLoads = 3;
    failing.adSeconds = 0.0;
    // Scripted before StartAds so that the very first load is already one of the three failures.
    Network().ScriptUnit(TestAds::InterstitialUnit, failing);
    StartAds();
    const auto loads = [] { return Network().Calls().Count("LoadInterstitial"); };
    // The seconds from one load to the next; a failed load answers on the next frame.
    const auto nextLoadAfter = [&] {
        // The count is taken before stepping, so only a load made after this call ends the wait.
        // The gap is measured on the driver's clock, not in real time.
        const int before = loads();
        const double start = driver.Clock().MonotonicSeconds();
        driver.StepUntil([&] { return loads() > before; }, 60 * 40);
        return driver.Clock().MonotonicSeconds() - start;
    };
    EXPECT_EQ(loads(), 1);
    // Load 1 fails and waits 2 s, load 2 fails and waits 4 s, load 3 fails and waits 8 s, and load
    // 4 fills.
    for (const double wait : {2.0, 4.0, 8.0}) {
        SCOPED_TRACE(wait);
        const double gap = nextLoadAfter();
        // Loads and failures land on whole frames, so the gap is not exact: the 8 s wait passes
        // from 7.95 to 8.1 s.
        EXPECT_GE(gap, wait - 0.05);
        EXPECT_LE(gap, wait + 0.1);
    }
    driver.StepFrames(2);
    std::string unit;
    ASSERT_TRUE(AppLovinInterstitialController::IsReady("interstitial", unit));

    // Shown and closed, it loads again; that load fails and waits 2 s, not 16.
    Sdk::AdUnitScript empty = failing;
    // Replacing the script affects the loads to come; the ad that is already loaded can still be
    // shown.
    empty.neverFill = true;
    Network().ScriptUnit(TestAds::InterstitialUnit, empty);
    ASSERT_TRUE(AppLovinInterstitialController::Show("interstitial", {}, "common_level"));
    // These frames must cover closing and the reload. If the reload came later, nextLoadAfter
    // would time that one instead of the retry.
    driver.StepFrames(3);
    const double gap = nextLoadAfter();
    EXPECT_GE(gap, 1.95);
    EXPECT_LE(gap, 2.1);
}

TEST_F(AppLovinTest, RevenueCountsInMillionthsOfADollarClampedToTheIntRange) {
    struct Case {
        double revenue;
        std::int32_t micros;
    };
    // 0.0123 dollars times 1,000,000 gives 12300. 2147.483647 lands on the int maximum itself,
    // while 5000 would give 5,000,000,000 and is clamped. NaN has no order to clamp by, so it has
    // a result of its own, 0.
    const Case cases[] = {
        {0.0123, 12300},
        {1.0, 1000000},
        {2147.483647, std::numeric_limits<std::int32_t>::max()},
        {5000.0, std::numeric_limits<std::int32_t>::max()},
        {-5000.0, std::numeric_limits<std::int32_t>::min()},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revenue);
        EXPECT_EQ(AppLovin::ConvertRevenueToInt(c.revenue), c.micros);
    }
}

TEST_F(AppLovinTest, AShownTappedAndPaidInterstitialReportsItsUnitPlacementAndRevenue) {
    Network().SetCountryCode("DE");
    Sdk::AdUnitScript script;
    // Long enough for the ad to stay open through the few frames below, so the click finds it
    // showing and only CloseShowingAd ends it.
    script.adSeconds = 5.0;
    Network().ScriptUnit(TestAds::InterstitialUnit, script);
    StartAds();
    std::vector<Tav::AdShownEvent> shown;
    std::vector<Tav::AdTapEvent> taps;
    std::vector<Tav::AdRevenueEvent> revenues;
    std::vector<AdRevenueStatEvent> serverRevenues;
    // The handlers are added before Show, so no event of the impression is missed. The first three
    // listen on the core Stats, the last on VardixStats.
    VardixGames::Core::Stats::Add<Tav::AdShownEvent>([&](const Tav::AdShownEvent& e) { shown.push_back(e); });
    VardixGames::Core::Stats::Add<Tav::AdTapEvent>([&](const Tav::AdTapEvent& e) { taps.push_back(e); });
    VardixGames::Core::Stats::Add<Tav::AdRevenueEvent>(
        [&](const Tav::AdRevenueEvent& e) { revenues.push_back(e); });
    VardixStats::Add<AdRevenueStatEvent>([&](const AdRevenueStatEvent& e) { serverRevenues.push_back(e); });

    int ends = 0;
    ASSERT_TRUE(AppLovinInterstitialController::Show(
        "interstitial", [&] { ++ends; }, "common_level"));
    driver.StepFrames(2);
    Network().ClickShowingAd();
    driver.StepFrames(2);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(taps.size(), 1u);
    // Both events are checked through their common base. Show's first argument arrives as the
    // placement and its last as the context.
    for (const Tav::AdEvent* e :
         {static_cast<const Tav::AdEvent*>(&shown[0]), static_cast<const Tav::AdEvent*>(&taps[0])}) {
        EXPECT_EQ(e->type, Tav::AdDataType::Interstitial);
        EXPECT_EQ(e->source, "AppLovin");
        EXPECT_EQ(e->countryCode, "DE");
        EXPECT_EQ(e->networkName, "Simulated");
        EXPECT_EQ(e->identifier, TestAds::InterstitialUnit);
        EXPECT_EQ(e->placement, "interstitial");
        EXPECT_EQ(e->context, "common_level");
    }
    ASSERT_EQ(revenues.size(), 1u);
    // This event keeps the revenue in dollars; the server event below carries the same amount as
    // 12300 millionths.
    EXPECT_EQ(revenues[0].revenue, 0.0123);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].networkPlacement, "simulated_placement");
    EXPECT_EQ(revenues[0].placement, "interstitial");
    EXPECT_EQ(revenues[0].context, "common_level");
    EXPECT_EQ(revenues[0].precision, "exact");
    ASSERT_EQ(serverRevenues.size(), 1u);
    EXPECT_EQ(serverRevenues[0].formatType, "interstitial");
    // The server event's placement holds what the other events call the context.
    EXPECT_EQ(serverRevenues[0].placement, "common_level");
    EXPECT_EQ(serverRevenues[0].waterfallInfo, "Default Waterfall");
    EXPECT_EQ(serverRevenues[0].adUnitId, TestAds::InterstitialUnit);
    EXPECT_EQ(serverRevenues[0].creativeId, "simulated_creative");
    EXPECT_EQ(serverRevenues[0].costUsd, 12300);

    // Showing, clicking and earning must not run the end callback; closing runs it, once.
    EXPECT_EQ(ends, 0);
    Network().CloseShowingAd();
    driver.StepFrames(2);
    EXPECT_EQ(ends, 1);
    // A unit that no placement uses yields "default" instead of an error.
    EXPECT_EQ(AppLovinInterstitialController::GetPlacementName("no-such-unit"), "default");

    // A banner's revenue reports the banner format.
    AppLovinBannerController::ShowCustom("bottomBanner", Scheme::PlacementPosition::BottomCenter,
                                         "level_screen");
    driver.StepFrames(2);
    ASSERT_EQ(revenues.size(), 2u);
    EXPECT_EQ(revenues[1].type, Tav::AdDataType::Banner);
    EXPECT_EQ(revenues[1].placement, "bottomBanner");
    EXPECT_EQ(serverRevenues[1].formatType, "banner");
}

TEST_F(AppLovinTest, InterstitialsAreRefusedWhileAdsAreDisabledAndMutingReachesTheNetwork) {
    StartAds();
    AppLovin::SetDisabled(true);
    // The same call succeeds as soon as ads are enabled again, so the ad was ready and only the
    // flag refused it.
    EXPECT_FALSE(AppLovinInterstitialController::Show("interstitial", {}, "common_level"));
    AppLovin::SetDisabled(false);
    EXPECT_TRUE(AppLovinInterstitialController::Show("interstitial", {}, "common_level"));
    AppLovin::SetMuted(true);
    EXPECT_TRUE(Network().IsMuted());
    AppLovin::SetMuted(false);
    EXPECT_FALSE(Network().IsMuted());
}

}  // namespace
}  // namespace Game
