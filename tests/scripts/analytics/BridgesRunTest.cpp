// A whole game run with the analytics keys and the shared call log set: a new player wins level
// one, or buys a pack, and the file holds what both bridges sent, in the order the game sent it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "libs/iap/IAP.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/ui/UI.h"
#include "sdk/devtodev/DevToDev.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/scripts/analytics/AnalyticsTestSupport.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/http/HttpTestServer.h"
#include "tests/support/play/TestPlayer.h"
#include "tests/support/play/TutorialGuide.h"

namespace Game {
namespace {

// Runs the real game with both bridges switched on through environment variables, then reads back
// the log file they wrote. A test boots the game, waits until it has started, plays or buys
// something, and only then calls BridgeCalls. The purchase tests boot through BootWithStore, which
// also sets up the store and the billing reply.
class BridgesRunTest : public ::testing::Test {
protected:
    BridgesRunTest() : game(folder.StoreFile()) {}

    // "sdk call name" for the bridges' lines of the shared log.
    std::vector<std::string> BridgeCalls() const {
        std::vector<std::string> calls;
        std::ifstream in(logFile);
        // The file holds one JSON object per line, so each line is parsed alone.
        for (std::string text; std::getline(in, text);) {
            const auto line = nlohmann::json::parse(text);
            const std::string sdk = line["sdk"];
            // Other SDKs may write to the same log; dropping their lines leaves positions that
            // compare only the two bridges.
            if (sdk != "devtodev" && sdk != "singular")
                continue;
            std::string call = sdk + " " + line["call"].get<std::string>();
            const auto& parameters = line["parameters"];
            // Only the name and the level are added to the call, which gives texts such as
            // "devtodev CustomEvent GuessWord" and "devtodev LevelUp 2". Other parameters are left
            // out, so tests can match whole strings.
            if (parameters.contains("name"))
                call += " " + parameters["name"].get<std::string>();
            if (parameters.contains("level"))
                call += " " + std::to_string(parameters["level"].get<int>());
            calls.push_back(call);
        }
        return calls;
    }

    // The simulated store sells a coin pack, and the billing server validates every purchase.
    void BootWithStore() {
        const std::string verdict = R"({"error":null,"data":{"transactionId":"srv-1","status":1},)"
                                    R"("status":200,"version":"1","timestamp":1704067200000})";
        // The route is in place before the game boots, and every purchase posted to it gets this
        // same reply.
        http.Route("POST", "/payment/mirolan/google", TestSupport::HttpReply::Json(verdict));
        game.Boot();
        Sdk::SimulatedStore& store = Sdk::SimulatedStore::Shared();
        store.Configure({true, http.Url("/"), "com.example.words", "", folder.Path() / "simulated-store"});
        // The catalogue is set before the game is stepped through its start, and the wait below
        // ends once the shop reports itself ready.
        store.SetCatalogue(Sdk::StoreCatalogue({{"mirolan_gold1", 1.99, "USD", "", "", "", true}}));
        ASSERT_TRUE(game.StepUntilStarted());
        ASSERT_TRUE(game.Driver().StepUntil([] { return VardixGames::IAP::IAP::IsStoreInited(); }, 60));
    }

    void BuyCoins() {
        // "gold1" is the pack's id in the bank configuration, while the store's catalogue knows
        // the product as "mirolan_gold1". The result is dereferenced, so the pack must exist.
        IAPManager::BuyProduct(*Cfg::bank->GetPackData("gold1"));
        // A purchase moves on by frames and by web replies in turn. Each round steps frames so
        // that a request can begin, then waits for the open requests, and three rounds leave room
        // for one reply to lead to another request.
        for (int round = 0; round < 3; ++round) {
            game.Driver().StepFrames(4);
            // Ends as soon as nothing is in flight; the limit of 2000 passes keeps a reply that
            // never comes from hanging the test.
            for (int wait = 0; wait < 2000 && Engine::HttpClient::InFlight() > 0; ++wait) {
                Engine::HttpClient::Wait(10);
                game.Driver().StepFrame();
            }
        }
    }

    static int Coins() { return Profile::items->GetCount(ProfileItems::Coins); }

    TestSupport::TestFolder folder;
    TestSupport::HttpTestServer http;
    std::string logFile = (folder.Path() / "calls.jsonl").string();
    // Members are built in the order they are declared and destroyed in reverse. The settings
    // stand before the game so that the variables are set before it exists and cleared after it is
    // gone; logFile stands before callLog, which reads it.
    Testing::ScopedSetting appKey{"WC_DEVTODEV_APP_KEY", "0b5e7a8c-1d2f-4a3b-9c4d-5e6f7a8b9c0d"};
    Testing::ScopedSetting singularKey{"WC_SINGULAR_KEY", "abcdefghij0123456789"};
    Testing::ScopedSetting singularSecret{"WC_SINGULAR_SECRET", "0123456789abcdef0123456789abcdef"};
    Testing::ScopedSetting callLog{"WC_SDK_CALL_LOG", logFile};
    TestSupport::GameFixture game;
};

TEST_F(BridgesRunTest, ANewPlayersFirstWinIsReportedByBothBridgesInOrder) {
    game.Boot();
    TestSupport::TestPlayer::RepeatTheDraws();
    ASSERT_TRUE(game.StepUntilStarted());
    game.Driver().StepFrame();
    ASSERT_TRUE(UI::LevelPanel.isShow);
    // The first level is the tutorial's two words; it hands straight over to the second.
    TestSupport::TutorialGuide guide(game.Driver());
    ASSERT_TRUE(guide.Follow());
    ASSERT_TRUE(game.Driver().StepUntil([] { return Profile::levels->CurrentLevel() == 2; }));

    const std::vector<std::string> calls = BridgeCalls();
    // Gives the position of the first match, or calls.size() when there is none.
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    // Other calls may stand between these; only their relative order is checked.
    const std::vector<std::string> ordered{"devtodev Initialize",
                                           "singular Configure",
                                           "singular Start",
                                           "devtodev StartProgressionEvent level_1",
                                           "devtodev CustomEvent GuessWord",
                                           "devtodev LevelUp 2",
                                           "devtodev EndProgressionEvent level_1"};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // Presence is checked first, because a missing call has the largest position and would
        // pass the order check as if it came last.
        ASSERT_LT(at(ordered[i]), static_cast<std::ptrdiff_t>(calls.size())) << ordered[i];
        if (i > 0) {
            EXPECT_LT(at(ordered[i - 1]), at(ordered[i])) << ordered[i];
        }
    }
    // One GuessWord for each of the tutorial's two words.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "devtodev CustomEvent GuessWord"), 2);
    EXPECT_NE(at("devtodev CustomEvent ResourceChanged"), static_cast<std::ptrdiff_t>(calls.size()));
}

TEST_F(BridgesRunTest, APaymentIsReportedBeforeItsGrantChangesTheBalance) {
    BootWithStore();
    const int coins = Coins();
    BuyCoins();
    ASSERT_GT(Coins(), coins);
    const std::vector<std::string> calls = BridgeCalls();
    const auto payment = std::find(calls.begin(), calls.end(), "devtodev RealCurrencyPayment");
    ASSERT_NE(payment, calls.end());
    // The search starts at the payment, so a balance change logged earlier, during start-up for
    // example, cannot satisfy it.
    EXPECT_NE(std::find(payment, calls.end(), "devtodev CustomEvent ResourceChanged"), calls.end());
}

TEST_F(BridgesRunTest, APurchaseIsGrantedWhenTheAnalyticsSdkFails) {
    BootWithStore();
    Testing::ThrowingDevToDev failing;
    // Swapped in only after the boot, so start-up runs against the ordinary simulator and just the
    // purchase meets the exceptions.
    Sdk::DevToDev::Use(&failing);
    const int coins = Coins();
    BuyCoins();
    // The SDK was given a pointer to a local object, so it is withdrawn before that object goes
    // out of scope.
    Sdk::DevToDev::Use(nullptr);
    EXPECT_GT(Coins(), coins);
}

}  // namespace
}  // namespace Game
