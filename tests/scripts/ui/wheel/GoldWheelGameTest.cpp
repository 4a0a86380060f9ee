// A gold spin bought on the simulated store from the gold wheel the daily wheel opened: the
// billing server's verdict grants the spin, the wheel spins it once and closes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/net/HttpClient.h"
#include "libs/iap/IAP.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/wheel/GoldWheelPanel.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/http/HttpTestServer.h"

namespace Game {
namespace {

using TestSupport::HttpReply;

// Builds the billing server's reply around a transaction id. The inner status is the verdict on
// the purchase and changes per call, while the outer 200 stays fixed. The id is inserted
// unescaped, so it must not contain quotes or backslashes.
std::string Verdict(int status, const std::string& transactionId) {
    return R"({"error":null,"data":{"transactionId":")" + transactionId + R"(","status":)" +
           std::to_string(status) + R"(},"status":200,"version":"1","timestamp":1704067200000})";
}

class GoldWheelGameTest : public ::testing::Test {
protected:
    GoldWheelGameTest() : game(folder.StoreFile()) {
        // The purchase is answered with status 1 and its completion with status 2, both for the
        // same transaction id. The routes are in place before the game boots.
        http.Route("POST", "/payment/mirolan/google", HttpReply::Json(Verdict(1, "srv-gold")));
        http.Route("POST", "/payment/complete/mirolan/google", HttpReply::Json(Verdict(2, "srv-gold")));
        // A player past the first levels, which start straight in the level.
        game.Boot();
        EXPECT_TRUE(game.StepUntilStarted());
        Profile::levels->data->currentLevel = 5;
        Profile::levels->SaveLocal();
        game.Boot();
        Sdk::SimulatedStore& store = Sdk::SimulatedStore::Shared();
        // The store is set up between the boot and the steps that start the game, so the start
        // already finds the local server's address and the one product with its price.
        store.Configure({true, http.Url("/"), "com.example.words", "", folder.Path() / "simulated-store"});
        store.SetCatalogue(Sdk::StoreCatalogue({{"mirolan_golden_wheel", 2.99, "USD", "", "", "", true}}));
        EXPECT_TRUE(game.StepUntilStarted());
        // A started game does not yet mean a ready store, so its initialisation is awaited
        // separately.
        EXPECT_TRUE(game.Driver().StepUntil([] { return VardixGames::IAP::IAP::IsStoreInited(); }, 60));
    }

    // Frames until the store and the billing server have answered.
    void Settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // One answer can lead to the next request, as the verdict does to the completion, so a
        // single wait is not enough. Each round gives new requests four frames to start, then
        // steps frames until none is in flight. The 20 seconds cover all rounds together; when
        // they run out, the method returns without failing.
        for (int round = 0; round < 3; ++round) {
            game.Driver().StepFrames(4);
            while (Engine::HttpClient::InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
                Engine::HttpClient::Wait(10);
                game.Driver().StepFrame();
            }
        }
    }

    // The folder and the server are declared before the game, so they are destroyed after it and
    // outlive its use of them.
    TestSupport::TestFolder folder;
    TestSupport::HttpTestServer http;
    TestSupport::GameFixture game;
};

TEST_F(GoldWheelGameTest, ABoughtGoldSpinIsSpunOnceAndTheWheelCloses) {
    GoldWheelPanel::Show(true);
    game.Driver().StepFrames(2);
    ASSERT_TRUE(UI::GoldWheelPanel.isShow);
    EXPECT_EQ(game.Driver().TextOf("Panels/FrontCanvas/GoldWheelPanel/Window/BuySpinButton/Price"),
              "Spin for 2.99 USD");
    ASSERT_TRUE(game.Driver().Tap("Panels/FrontCanvas/GoldWheelPanel/Window/BuySpinButton"));

    // Read before the store's answers are processed, so a prize in coins is not yet part of it.
    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);
    Settle();
    ASSERT_TRUE(game.Driver().StepUntil([] { return !UI::GoldWheelPanel.isShow; }, 60 * 20));
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::GoldSpin), 0);
    // The prize may be coins or one of the other items, so the counts are summed: 100 coins before
    // and one hammer won give 101, which is more than 100.
    EXPECT_GT(Profile::items->GetCount(ProfileItems::Coins) + Profile::items->GetCount("wild") +
                  Profile::items->GetCount("hammer") + Profile::items->GetCount("finder") +
                  Profile::items->GetCount("randomizer"),
              coins);
}

}  // namespace
}  // namespace Game
