#include "sdk/devtodev/SimulatedDevToDev.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/devtodev/DevToDev.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;

TEST(SimulatedDevToDevTest, RecordsEveryCallInOrderWithItsTypedParameters) {
    Sdk::SimulatedDevToDev sdk;
    sdk.Initialize("0f8fad5b-d9cb-469f-a165-70867728950e");
    sdk.StartProgressionEvent("level_7");
    sdk.CustomEvent("GuessWord", {{"level", 7}, {"word3", "CAT"}, {"extra_goal", true}, {"ratio", 0.5}});
    sdk.EndProgressionEvent("level_7",
                            {true, {{"hammer", 1}, {"coins", 50}}, {{"stars", 3}, {"score", 420}}});
    sdk.LevelUp(8);
    sdk.TutorialStep(2);
    sdk.RealCurrencyPayment("GPA.1234", 99.0, "coins_100", "RUB");
    sdk.SetUserCardProperty("test_start_balance", 1);

    EXPECT_THAT(sdk.Calls().Names(),
                ElementsAre("Initialize", "StartProgressionEvent", "CustomEvent", "EndProgressionEvent",
                            "LevelUp", "TutorialStep", "RealCurrencyPayment", "SetUserCardProperty"));
    const auto& calls = sdk.Calls().Calls();
    EXPECT_EQ(calls[0].parameters["appKey"], "given");
    EXPECT_EQ(sdk.Calls().JsonLines().find("0f8fad5b"), std::string::npos);
    EXPECT_EQ(calls[2].parameters["parameters"].dump(),
              R"({"level":7,"word3":"CAT","extra_goal":true,"ratio":0.5})");
    EXPECT_EQ(calls[3].parameters.dump(),
              R"({"name":"level_7","successfulCompletion":true,"spent":{"hammer":1,"coins":50},)"
              R"("earned":{"stars":3,"score":420}})");
    EXPECT_EQ(calls[6].parameters["price"], 99.0);
}

TEST(SimulatedDevToDevTest, CallsBeforeAKeyIsGivenAreWarnedAbout) {
    Sdk::SimulatedDevToDev sdk;
    TestSupport::LogCapture log;
    sdk.Initialize("");
    sdk.LevelUp(2);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[DevToDev] LevelUp before Initialize"));
    EXPECT_EQ(sdk.Calls().Calls()[0].parameters["appKey"], "empty");
    EXPECT_EQ(&Sdk::DevToDev::Current(), &Sdk::SimulatedDevToDev::Shared());
}

}  // namespace
