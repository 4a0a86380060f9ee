// The attribution SDK under the application object: set up once, started on the next tick, and
// the ad, level-up and tutorial events it hears as Singular calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "libs/core/Stats.h"
#include "scripts/analytics/SingularController.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/AdRevenueEvent.h"
#include "scripts/stats/AdShownEvent.h"
#include "scripts/stats/LevelUpEvent.h"
#include "scripts/stats/TutorialCompletedEvent.h"
#include "sdk/singular/Singular.h"
#include "tests/scripts/analytics/AnalyticsTestSupport.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

using Testing::Lines;
using VardixGames::Core::Stats;

class SingularControllerTest : public ::testing::Test {
protected:
    SingularControllerTest() {
        folder.OpenStore();
        Profile::LoadSettings();
        Profile::LoadLocal();
        driver.StepFrame();  // the application starts
    }

    // Its frame tick runs the delayed calls.
    static Engine::GameObject* MakeApplication() {
        Engine::GameObject* object = Engine::GameObject::Create("Application");
        object->AddComponent<Application>();
        return object;
    }

    void Start() {
        SingularController::Init(application);
        driver.StepFrame();
    }

    // The calls after the SDK's configuration and start.
    static std::vector<std::string> Sent() {
        std::vector<std::string> lines = Lines(Sdk::SimulatedSingular::Shared().Calls());
        std::erase_if(
            lines, [](const std::string& line) { return line.starts_with("Configure") || line == "Start"; });
        return lines;
    }

    static void LevelUp(std::int32_t level) {
        LevelUpEvent e;
        e.level = level;
        Stats::Send(e);
    }

    static void Shown(Tav::AdDataType type) {
        Tav::AdShownEvent e;
        e.type = type;
        Stats::Send(e);
    }

    static void Revenue(Tav::AdDataType type) {
        Tav::AdRevenueEvent e;
        e.type = type;
        e.source = "AppLovin";
        e.currency = "USD";
        e.revenue = 0.0125;
        e.networkName = "Simulated";
        e.identifier = "unit-1";
        Stats::Send(e);
    }

    TestSupport::FrameDriver driver;
    TestSupport::TestFolder folder;
    Testing::ScopedSetting key{"WC_SINGULAR_KEY", "singular-key-123456"};
    Testing::ScopedSetting secret{"WC_SINGULAR_SECRET", "0123456789abcdef0123456789abcdef"};
    Engine::GameObject* application = MakeApplication();
};

TEST_F(SingularControllerTest, TheComponentIsConfiguredAtOnceAndStartedOnTheNextTick) {
    SingularController::Init(application);
    ASSERT_TRUE(SingularController::Sdk);
    EXPECT_EQ(&SingularController::Sdk->Object(), application->Find("Singular"));
    EXPECT_TRUE(Sdk::SimulatedSingular::Shared().Calls().Calls().empty());
    driver.StepFrame();
    EXPECT_EQ(Lines(Sdk::SimulatedSingular::Shared().Calls()),
              (std::vector<std::string>{R"(Configure {"apiKey":"given","apiSecret":"given",)"
                                        R"("waitForTrackingAuthorizationSeconds":300,"collectOaid":true})",
                                        "Start"}));
    EXPECT_TRUE(Sdk::SimulatedSingular::Shared().IsStarted());
}

TEST_F(SingularControllerTest, ASecondInitAddsNothing) {
    Start();
    SingularController::Init(application);
    driver.StepFrame();
    LevelUp(3);
    EXPECT_EQ(application->ChildCount(), 1);
    EXPECT_EQ(Sdk::SimulatedSingular::Shared().Calls().Count("Start"), 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Event af_level_achieved", "Event af_lvl_3"}));
}

TEST_F(SingularControllerTest, InTheLevelEditorNothingIsCreatedOrSent) {
    Application::isEditor = true;
    Start();
    LevelUp(3);
    Shown(Tav::AdDataType::Rewarded);
    EXPECT_FALSE(SingularController::Sdk);
    EXPECT_EQ(application->ChildCount(), 0);
    EXPECT_TRUE(Sdk::SimulatedSingular::Shared().Calls().Calls().empty());
}

TEST_F(SingularControllerTest, LevelEventsUpToTenThenEveryFifthUpTo150) {
    Start();
    struct Case {
        std::int32_t level;
        bool ownEvent;
    };
    std::vector<Case> cases{{11, false}, {12, false}, {14, false}, {151, false}, {155, false}, {1000, false}};
    for (std::int32_t level = 1; level <= 10; ++level)
        cases.push_back({level, true});
    for (std::int32_t level = 15; level <= 150; level += 5)
        cases.push_back({level, true});
    for (const Case& c : cases) {
        Sdk::SimulatedSingular::Shared().Reset();
        LevelUp(c.level);
        std::vector<std::string> expected{"Event af_level_achieved"};
        if (c.ownEvent)
            expected.push_back("Event af_lvl_" + std::to_string(c.level));
        EXPECT_EQ(Sent(), expected) << c.level;
    }
}

TEST_F(SingularControllerTest, AdImpressionsAndRevenue) {
    Start();
    Shown(Tav::AdDataType::Interstitial);
    Shown(Tav::AdDataType::Rewarded);
    Shown(Tav::AdDataType::Banner);
    Revenue(Tav::AdDataType::Banner);
    Revenue(Tav::AdDataType::Rewarded);
    const std::string revenue = R"({"adPlatform":"AppLovin","currency":"USD","revenue":0.0125,)"
                                R"("networkName":"Simulated","adType":")";
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "Event af_ad_view_level",
                          "Event af_ad_view_reward",
                          "Event af_ad_view_level",
                          "Event af_ad_show_banner",
                          "AdRevenue " + revenue + R"(Banner","adUnitId":"unit-1"})",
                          "AdRevenue " + revenue + R"(Rewarded","adUnitId":"unit-1"})",
                      }));
}

TEST_F(SingularControllerTest, TheTutorialEventNameKeepsItsTrailingBlank) {
    Start();
    Stats::Send(Tav::TutorialCompletedEvent{});
    EXPECT_EQ(Sdk::SimulatedSingular::Shared().Calls().Last("Event")->parameters["name"],
              "af_tutorial_completed ");
}

TEST_F(SingularControllerTest, InDebugLevelUpsAndTheTutorialAreHeldBackButAdsAreSent) {
    Start();
    Profile::settings->data->debug = true;
    LevelUp(5);
    Stats::Send(Tav::TutorialCompletedEvent{});
    Shown(Tav::AdDataType::Interstitial);
    Revenue(Tav::AdDataType::Banner);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "Event af_ad_view_level");
    EXPECT_EQ(sent[1], "Event af_ad_show_banner");
    EXPECT_TRUE(sent[2].starts_with("AdRevenue"));
}

TEST_F(SingularControllerTest, WithoutKeysTheSdkIsConfiguredEmpty) {
    unsetenv("WC_SINGULAR_KEY");
    unsetenv("WC_SINGULAR_SECRET");
    Start();
    EXPECT_EQ(Sdk::SimulatedSingular::Shared().Calls().Calls().front().parameters["apiKey"], "empty");
    EXPECT_FALSE(Sdk::SimulatedSingular::Shared().IsStarted());
}

}  // namespace
}  // namespace Game
