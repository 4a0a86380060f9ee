#include "sdk/singular/SimulatedSingular.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/singular/Singular.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;

TEST(SimulatedSingularTest, RecordsOptionsWithoutTheSecretsThenEventsInOrder) {
    Sdk::SimulatedSingular sdk;
    sdk.Configure({"abcdefghij0123456789", "0123456789abcdef0123456789abcdef", 300, true});
    sdk.Start();
    sdk.Event("af_ad_show_banner");
    sdk.AdRevenue({"AppLovin", "USD", 0.0123, "Simulated", "Banner", "banner-unit"});
    EXPECT_TRUE(sdk.IsStarted());
    EXPECT_THAT(sdk.Calls().Names(), ElementsAre("Configure", "Start", "Event", "AdRevenue"));
    const std::string lines = sdk.Calls().JsonLines();
    EXPECT_EQ(lines.find("abcdefghij"), std::string::npos);
    EXPECT_EQ(lines.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(
        sdk.Calls().Calls()[0].parameters.dump(),
        R"({"apiKey":"given","apiSecret":"given","waitForTrackingAuthorizationSeconds":300,"collectOaid":true})");
    EXPECT_EQ(sdk.Calls().Calls()[3].parameters.dump(),
              R"({"adPlatform":"AppLovin","currency":"USD","revenue":0.0123,"networkName":"Simulated",)"
              R"("adType":"Banner","adUnitId":"banner-unit"})");
}

TEST(SimulatedSingularTest, EventsBeforeStartAreWarnedAbout) {
    Sdk::SimulatedSingular sdk;
    TestSupport::LogCapture log;
    sdk.Configure({"key", "", 300, true});
    sdk.Start();  // no secret: not started
    sdk.Event("af_level_achieved");
    EXPECT_FALSE(sdk.IsStarted());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[Singular] Event before Start"));
    EXPECT_EQ(&Sdk::Singular::Current(), &Sdk::SimulatedSingular::Shared());
}

}  // namespace
