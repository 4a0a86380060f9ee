#include "sdk/ads/SimulatedAdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ads/Ads.h"
#include "tests/support/LogCapture.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

using Sdk::AdErrorCode;
using Sdk::AdFormat;
using Sdk::AdInfo;
using Sdk::AdUnitScript;
using Sdk::BannerPosition;
using Sdk::RewardOrder;
using testing::ElementsAre;
using testing::IsEmpty;

// A network on a virtual clock whose events are written to a journal.
class AdHarness {
public:
    AdHarness() {
        Sdk::FullscreenAdEvents interstitial;
        interstitial.loaded = [this](const std::string& unit, const AdInfo&) { Note("loaded " + unit); };
        interstitial.loadFailed = [this](const std::string& unit, AdErrorCode code) {
            Note("load failed " + unit + " " + std::string(Sdk::AdErrorCodeName(code)));
        };
        interstitial.displayFailed = [this](const std::string& unit, AdErrorCode code, const AdInfo&) {
            Note("display failed " + unit + " " + std::string(Sdk::AdErrorCodeName(code)));
        };
        interstitial.displayed = [this](const std::string& unit, const AdInfo& info) {
            lastInfo = info;
            Note("displayed " + unit);
        };
        interstitial.clicked = [this](const std::string& unit, const AdInfo&) { Note("clicked " + unit); };
        interstitial.hidden = [this](const std::string& unit, const AdInfo&) { Note("hidden " + unit); };
        interstitial.revenuePaid = [this](const std::string& unit, const AdInfo& info) {
            Note("revenue " + unit + " " + std::to_string(info.revenue));
        };
        Sdk::FullscreenAdEvents rewarded = interstitial;
        rewarded.rewardReceived = [this](const std::string& unit, const Sdk::AdReward& reward,
                                         const AdInfo&) { Note("reward " + unit + " " + reward.label); };
        network.SetInterstitialListener(interstitial);
        network.SetRewardedListener(rewarded);
        Sdk::BannerEvents banner;
        banner.loaded = interstitial.loaded;
        banner.loadFailed = interstitial.loadFailed;
        banner.clicked = interstitial.clicked;
        banner.revenuePaid = [this](const std::string& unit, const AdInfo& info) {
            Note("revenue " + unit + " " + info.placement);
        };
        network.SetBannerListener(banner);
        network.SetInitializedListener([this](const Sdk::AdNetworkConfiguration& configuration) {
            Note("initialised " + configuration.countryCode);
        });
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }

    // Initialises the network and loads one unit of the format.
    void Ready(const std::string& unit, AdFormat format) {
        network.Initialize({unit});
        frames.StepFrame();
        if (format == AdFormat::Rewarded)
            network.LoadRewardedAd(unit);
        else
            network.LoadInterstitial(unit);
        frames.StepFrame();
        journal.clear();
    }

    TestSupport::FrameDriver frames;
    Sdk::SimulatedAdNetwork network;
    std::vector<std::string> journal;
    AdInfo lastInfo;
};

class AdNetworkTest : public testing::Test, protected AdHarness {};

TEST_F(AdNetworkTest, InitialisesOnALaterFrameAndKeepsNoKey) {
    network.SetCountryCode("RU");
    network.SetSdkKey("secret-sdk-key-123");
    network.Initialize({"inter", "reward"});
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_THAT(journal, ElementsAre("initialised RU"));

    network.Initialize({"inter"});  // a second start reports nothing again
    frames.StepFrames(3);
    EXPECT_THAT(journal, ElementsAre("initialised RU"));
    EXPECT_TRUE(network.WasSdkKeyGiven());
    EXPECT_EQ(network.Calls().JsonLines().find("secret-sdk-key"), std::string::npos);
    EXPECT_EQ(network.Calls().Calls()[0].parameters["sdkKey"], "given");
    EXPECT_EQ(network.Calls().Calls()[1].parameters["adUnitIds"],
              nlohmann::ordered_json({"inter", "reward"}));
}

TEST_F(AdNetworkTest, ScriptedInitialisationCanNeverAnswer) {
    network.ScriptInit(Sdk::AdInitMode::Never);
    network.Initialize({"inter"});
    frames.StepFrames(200);
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_THAT(journal, IsEmpty());
}

TEST(AdNetworkScriptTest, LoadsFollowTheUnitScript) {
    struct Case {
        const char* name;
        AdUnitScript script;
        std::vector<std::string> expected;  // after three loads, each answered before the next
    };
    AdUnitScript failTwice;
    failTwice.failFirstLoads = 2;
    failTwice.loadError = AdErrorCode::NetworkError;
    AdUnitScript never;
    never.neverFill = true;
    const Case cases[] = {
        {"fills", {}, {"loaded u", "loaded u", "loaded u"}},
        {"fails twice", failTwice, {"load failed u NetworkError", "load failed u NetworkError", "loaded u"}},
        {"never fills", never, {"load failed u NoFill", "load failed u NoFill", "load failed u NoFill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdHarness fresh;
        fresh.network.ScriptUnit("u", c.script);
        fresh.network.Initialize({"u"});
        fresh.frames.StepFrame();
        fresh.journal.clear();
        for (int i = 0; i < 3; ++i) {
            fresh.network.LoadInterstitial("u");
            fresh.frames.StepFrame();
        }
        EXPECT_EQ(fresh.journal, c.expected);
    }
}

TEST_F(AdNetworkTest, LoadAnswersAfterTheScriptedDelayAndNeverBeforeInit) {
    network.LoadInterstitial("u");
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("load failed u NotInitialized"));
    journal.clear();

    AdUnitScript slow;
    slow.loadSeconds = 2.0;
    network.ScriptUnit("u", slow);
    network.Initialize({"u"});
    frames.StepFrame();
    journal.clear();
    network.LoadInterstitial("u");
    network.LoadInterstitial("u");  // already loading: one answer
    frames.StepSeconds(1.9);
    EXPECT_THAT(journal, IsEmpty());
    frames.StepSeconds(0.2);
    EXPECT_THAT(journal, ElementsAre("loaded u"));
}

TEST_F(AdNetworkTest, AnInterstitialIsNotReadyWhileShowingAndUntilReloaded) {
    Ready("inter", AdFormat::Interstitial);
    ASSERT_TRUE(network.IsInterstitialReady("inter"));
    network.ShowInterstitial("inter", "level_end");
    EXPECT_FALSE(network.IsInterstitialReady("inter"));
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("displayed inter", "revenue inter 0.012300"));
    EXPECT_EQ(lastInfo.placement, "level_end");
    EXPECT_EQ(lastInfo.networkName, "Simulated");
    EXPECT_EQ(lastInfo.adUnitIdentifier, "inter");
    EXPECT_EQ(lastInfo.format, AdFormat::Interstitial);
    EXPECT_TRUE(network.IsShowingFullscreen());
    frames.StepFrames(2);  // no overlay: the ad closes by itself at its end
    EXPECT_THAT(journal, ElementsAre("displayed inter", "revenue inter 0.012300", "hidden inter"));
    EXPECT_FALSE(network.IsInterstitialReady("inter"));
    network.LoadInterstitial("inter");
    frames.StepFrame();
    EXPECT_TRUE(network.IsInterstitialReady("inter"));
}

TEST_F(AdNetworkTest, RefusedShowsEndInADisplayFailure) {
    AdUnitScript broken;
    broken.displayError = AdErrorCode::NetworkTimeout;
    network.ScriptUnit("broken", broken);
    Ready("inter", AdFormat::Interstitial);
    network.LoadInterstitial("broken");
    frames.StepFrame();
    journal.clear();

    network.ShowInterstitial("missing", "p");
    network.ShowInterstitial("broken", "p");
    frames.StepFrame();
    EXPECT_THAT(journal,
                ElementsAre("display failed missing NotReady", "display failed broken NetworkTimeout"));
    EXPECT_FALSE(network.IsInterstitialReady("broken"));

    journal.clear();
    network.ShowInterstitial("inter", "p");
    network.ShowRewardedAd("inter", "p");  // another ad is on screen
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("displayed inter", "revenue inter 0.012300",
                                     "display failed inter AlreadyShowing"));
}

TEST(AdNetworkScriptTest, RewardedAdsCloseInTheScriptedOrder) {
    struct Case {
        const char* name;
        RewardOrder order;
        double adSeconds;
        double closeAfter;  // seconds after display; negative: let it end by itself
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"reward first", RewardOrder::RewardThenHidden, 0.0, -1, {"reward r coins", "hidden r"}},
        {"hidden first", RewardOrder::HiddenThenReward, 0.0, -1, {"hidden r", "reward r coins"}},
        {"no reward", RewardOrder::NoReward, 0.0, -1, {"hidden r"}},
        {"closed early", RewardOrder::RewardThenHidden, 30.0, 1.0, {"hidden r"}},
        {"watched to the end", RewardOrder::RewardThenHidden, 5.0, -1, {"reward r coins", "hidden r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdHarness fresh;
        AdUnitScript script;
        script.rewardOrder = c.order;
        script.adSeconds = c.adSeconds;
        fresh.network.ScriptUnit("r", script);
        fresh.Ready("r", AdFormat::Rewarded);
        fresh.network.ShowRewardedAd("r", "bonus");
        fresh.frames.StepFrame();
        fresh.journal.clear();
        if (c.closeAfter >= 0) {
            fresh.frames.StepSeconds(c.closeAfter);
            fresh.network.CloseShowingAd();
        }
        fresh.frames.StepSeconds(c.adSeconds + 0.1);
        EXPECT_EQ(fresh.journal, c.expected);
        EXPECT_FALSE(fresh.network.IsShowingFullscreen());
    }
}

// Every frame length against every ad length: an ad that runs to its end by itself rewards.
TEST(AdNetworkScriptTest, ARewardedAdThatEndsByItselfAlwaysRewards) {
    const TestSupport::LogCapture quiet;
    const double frameTimes[] = {1.0 / 30.0, 1.0 / 60.0, 1.0 / 120.0, 0.01, 0.02, 0.025, 0.05, 0.1};
    std::vector<std::string> lost;
    for (double frameTime : frameTimes) {
        for (int step = 1; step <= 60; ++step) {
            AdHarness fresh;
            fresh.frames.SetFrameTime(frameTime);
            AdUnitScript script;
            script.adSeconds = 0.05 * step;
            fresh.network.ScriptUnit("r", script);
            fresh.Ready("r", AdFormat::Rewarded);
            fresh.network.ShowRewardedAd("r", "bonus");
            fresh.frames.StepUntil([&] { return fresh.journal.size() >= 3; });
            if (fresh.journal !=
                std::vector<std::string>{"displayed r", "revenue r 0.012300", "reward r coins", "hidden r"})
                lost.push_back(std::to_string(frameTime) + " s frames, " + std::to_string(script.adSeconds) +
                               " s ad");
        }
    }
    EXPECT_THAT(lost, IsEmpty());
}

TEST_F(AdNetworkTest, ARewardCallbackThatThrowsStillLetsTheAdClose) {
    TestSupport::LogCapture capture;
    Sdk::FullscreenAdEvents events;
    events.rewardReceived = [](const std::string&, const Sdk::AdReward&, const AdInfo&) {
        throw std::runtime_error("no wallet");
    };
    events.hidden = [this](const std::string& unit, const AdInfo&) { Note("hidden " + unit); };
    network.SetRewardedListener(events);
    Ready("r", AdFormat::Rewarded);
    network.ShowRewardedAd("r", "bonus");
    frames.StepFrames(4);
    EXPECT_THAT(journal, ElementsAre("hidden r"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "[ads] The game's rewardReceived callback threw: no wallet"));
}

class RecordingOverlay : public Sdk::AdOverlay {
public:
    void ShowBanner(const std::string& unit, BannerPosition position, const std::string& placement) override {
        lines.push_back("banner " + unit + " " + std::to_string(static_cast<int>(position)) + " " +
                        placement);
    }
    void HideBanner(const std::string& unit) override { lines.push_back("hide banner " + unit); }
    void ShowFullscreen(const AdInfo& info, double seconds) override {
        lines.push_back("modal " + info.adUnitIdentifier + " " + std::to_string(static_cast<int>(seconds)));
    }
    void HideFullscreen() override { lines.push_back("close modal"); }
    std::vector<std::string> lines;
};

TEST_F(AdNetworkTest, WithAnOverlayTheAdWaitsForItsCloseButton) {
    RecordingOverlay overlay;
    network.SetOverlay(&overlay);
    AdUnitScript script;
    script.adSeconds = 15.0;
    network.ScriptUnit("r", script);
    Ready("r", AdFormat::Rewarded);
    network.ShowRewardedAd("r", "bonus");
    frames.StepFrame();
    EXPECT_THAT(overlay.lines, ElementsAre("modal r 15"));
    network.ClickShowingAd();
    frames.StepSeconds(60.0);
    EXPECT_TRUE(network.IsShowingFullscreen());
    network.CloseShowingAd();
    frames.StepFrame();
    EXPECT_THAT(overlay.lines, ElementsAre("modal r 15", "close modal"));
    EXPECT_THAT(journal,
                ElementsAre("displayed r", "revenue r 0.012300", "clicked r", "reward r coins", "hidden r"));
}

TEST_F(AdNetworkTest, BannersShowAtTheirPositionAndPayPerImpression) {
    RecordingOverlay overlay;
    network.SetOverlay(&overlay);
    network.Initialize({"b"});
    frames.StepFrame();
    journal.clear();
    network.CreateBanner("b", BannerPosition::BottomCenter);
    network.SetBannerPlacement("b", "level_screen");
    network.ShowBanner("b");  // shown before it loaded: the impression follows the load
    EXPECT_FALSE(network.IsBannerVisible("b"));
    frames.StepFrames(2);
    EXPECT_TRUE(network.IsBannerVisible("b"));
    network.ClickBanner("b");
    network.UpdateBannerPosition("b", BannerPosition::TopCenter);
    network.HideBanner("b");
    network.ClickBanner("b");  // hidden banners take no clicks
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("loaded b", "revenue b level_screen", "clicked b"));
    EXPECT_THAT(overlay.lines,
                ElementsAre("banner b 7 level_screen", "banner b 1 level_screen", "hide banner b"));
}

// The game shows a banner first and names its placement after, so a strip on screen is redrawn
// with the new name; a hidden or still loading banner draws nothing until it shows.
TEST_F(AdNetworkTest, APlacementSetOnAShownBannerRedrawsItsStrip) {
    RecordingOverlay overlay;
    network.SetOverlay(&overlay);
    network.Initialize({"b"});
    frames.StepFrame();
    network.CreateBanner("b", BannerPosition::BottomCenter);
    network.SetBannerPlacement("b", "bottomBanner");
    network.ShowBanner("b");
    network.SetBannerPlacement("b", "level_screen");  // still loading: nothing on screen yet
    frames.StepFrames(2);
    network.SetBannerPlacement("b", "win_screen");
    network.HideBanner("b");
    network.SetBannerPlacement("b", "main_screen");
    EXPECT_THAT(overlay.lines,
                ElementsAre("banner b 7 level_screen", "banner b 7 win_screen", "hide banner b"));
}

TEST_F(AdNetworkTest, TheMediationDebuggerLogsEveryUnit) {
    Ready("inter", AdFormat::Interstitial);
    network.LoadRewardedAd("reward");
    TestSupport::LogCapture log;
    network.ShowMediationDebugger();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "inter (Interstitial): loaded"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "reward (Rewarded): loading"));
}

TEST_F(AdNetworkTest, CallsAreRecordedInOrderAsJsonLines) {
    network.SetMuted(true);
    network.Initialize({"a"});
    network.ShowInterstitial("a", "pause");
    EXPECT_TRUE(network.IsMuted());
    EXPECT_THAT(network.Calls().Names(), ElementsAre("SetMuted", "Initialize", "ShowInterstitial"));
    const std::string lines = network.Calls().JsonLines();
    EXPECT_NE(lines.find(R"("call":"ShowInterstitial")"), std::string::npos);
    EXPECT_NE(lines.find(R"("parameters":{"adUnitId":"a","placement":"pause"})"), std::string::npos);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
}

TEST_F(AdNetworkTest, TheGameReachesTheSharedNetworkUnlessAnotherIsInstalled) {
    EXPECT_EQ(&Sdk::Ads::Current(), &Sdk::SimulatedAdNetwork::Shared());
    Sdk::Ads::Use(&network);
    EXPECT_EQ(&Sdk::Ads::Current(), &network);
    Sdk::Ads::Use(nullptr);
}

}  // namespace
