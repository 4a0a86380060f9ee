// A whole game run with the analytics keys and the shared call log set: a new player wins level
// one, and the file holds what both bridges sent, in the order the game sent it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scripts/level/LevelController.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/analytics/AnalyticsTestSupport.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/play/TestPlayer.h"

namespace Game {
namespace {

class BridgesRunTest : public ::testing::Test {
protected:
    BridgesRunTest() : game(folder.StoreFile()) {}

    // "sdk call name" for the bridges' lines of the shared log.
    std::vector<std::string> BridgeCalls() const {
        std::vector<std::string> calls;
        std::ifstream in(logFile);
        for (std::string text; std::getline(in, text);) {
            const auto line = nlohmann::json::parse(text);
            const std::string sdk = line["sdk"];
            if (sdk != "devtodev" && sdk != "singular")
                continue;
            std::string call = sdk + " " + line["call"].get<std::string>();
            const auto& parameters = line["parameters"];
            if (parameters.contains("name"))
                call += " " + parameters["name"].get<std::string>();
            if (parameters.contains("level"))
                call += " " + std::to_string(parameters["level"].get<int>());
            calls.push_back(call);
        }
        return calls;
    }

    TestSupport::TestFolder folder;
    std::string logFile = (folder.Path() / "calls.jsonl").string();
    Testing::ScopedSetting appKey{"WC_DEVTODEV_APP_KEY", "0b5e7a8c-1d2f-4a3b-9c4d-5e6f7a8b9c0d"};
    Testing::ScopedSetting singularKey{"WC_SINGULAR_KEY", "abcdefghij0123456789"};
    Testing::ScopedSetting singularSecret{"WC_SINGULAR_SECRET", "0123456789abcdef0123456789abcdef"};
    Testing::ScopedSetting callLog{"WC_SDK_CALL_LOG", logFile};
    TestSupport::GameFixture game;
};

TEST_F(BridgesRunTest, ANewPlayersFirstWinIsReportedByBothBridgesInOrder) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    game.Driver().StepFrame();
    ASSERT_TRUE(UI::LevelPanel.isShow);
    TestSupport::TestPlayer player(game.Driver());
    ASSERT_TRUE(player.PlayLevel());
    ASSERT_TRUE(game.Driver().StepUntil([] { return UI::WinPanel.isShow; }));

    const std::vector<std::string> calls = BridgeCalls();
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const std::vector<std::string> ordered{"devtodev Initialize",
                                           "singular Configure",
                                           "singular Start",
                                           "devtodev StartProgressionEvent level_1",
                                           "devtodev CustomEvent GuessWord",
                                           "devtodev LevelUp 2",
                                           "devtodev EndProgressionEvent level_1"};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ASSERT_LT(at(ordered[i]), static_cast<std::ptrdiff_t>(calls.size())) << ordered[i];
        if (i > 0) {
            EXPECT_LT(at(ordered[i - 1]), at(ordered[i])) << ordered[i];
        }
    }
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "devtodev CustomEvent GuessWord"),
              static_cast<std::ptrdiff_t>(player.Words().size()));
    EXPECT_NE(at("devtodev CustomEvent ResourceChanged"), static_cast<std::ptrdiff_t>(calls.size()));
}

}  // namespace
}  // namespace Game
