// The piggy bank in the whole game: at its level the menu's popup chain opens its panel once the
// store is ready, and the bank is broken by a purchase on the simulated store; another pack
// bought meanwhile leaves it alone.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/UI.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/http/HttpTestServer.h"

namespace Game {
namespace {

using TestSupport::HttpReply;
using VardixGames::IAP::IAP;

// Two statuses end up in the text: the inner one is the argument, the outer one is fixed at 200.
// Verdict(1, "srv-1") gives data with transactionId "srv-1" and status 1. The id is pasted in
// unescaped, so it must not hold quotes or backslashes.
std::string Verdict(int status, const std::string& transactionId) {
    return R"({"error":null,"data":{"transactionId":")" + transactionId + R"(","status":)" +
           std::to_string(status) + R"(},"status":200,"version":"1","timestamp":1704067200000})";
}

constexpr const char* Window = "Panels/FrontCanvas/PiggyPanel/Window/";

class PiggyPanelGameTest : public ::testing::Test {
protected:
    // The game is built from the folder's store file, so folder has to stay declared above game:
    // members are constructed in the order of their declaration.
    PiggyPanelGameTest() : game(folder.StoreFile()) {
        http.Route("POST", "/payment/complete/mirolan/google", HttpReply::Json(Verdict(2, "srv-done")));
        // Each purchase its own transaction.
        auto answered = std::make_shared<std::atomic<int>>(0);
        // The counter is shared by pointer because it must outlive the constructor, and copies of
        // the handler have to count on the same number. It is raised before use, so the answers
        // are srv-1, srv-2 and so on.
        http.Route("POST", "/payment/mirolan/google", [answered](const TestSupport::RecordedRequest&) {
            return HttpReply::Json(Verdict(1, "srv-" + std::to_string(++*answered)));
        });
    }

    // A player past the piggy bank's level whose bank was never shown and holds enough to break.
    void BootAtTheBanksLevel() {
        // The first start is there to load the configuration and the profile, which the next lines
        // read and change. The changes are saved, and the second start then meets them as a
        // returning player's progress.
        Boot();
        const std::int32_t level = Cfg::piggyBank->minLevel + 1;
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        // With the bank's start level equal to the current level, no level has been played since
        // it started, and its content comes from startCoins, set 200 above the smallest amount
        // that can be bought.
        Profile::piggyBank->data->startLevel = level;
        Profile::piggyBank->data->startCoins = Cfg::piggyBank->buyFromCoins + 200;
        Profile::piggyBank->SaveLocal();
        Boot();
    }

    void Boot() {
        game.Boot();
        Sdk::SimulatedStore& store = Sdk::SimulatedStore::Shared();
        // The store is configured and given its products after the game boots but before its
        // start-up frames are stepped, so that start-up finds the packs for sale at 1.99.
        store.Configure({true, http.Url("/"), "com.example.words", "", folder.Path() / "simulated-store"});
        std::vector<Sdk::CatalogueEntry> catalogue;
        for (const char* id : {"mirolan_gold1", "mirolan_piggybank"})
            catalogue.push_back({id, 1.99, "USD", "", "", "", true});
        store.SetCatalogue(Sdk::StoreCatalogue(catalogue));
        ASSERT_TRUE(game.StepUntilStarted());
    }

    // One purchase can take several requests in a row, such as validation and then completion, so
    // the wait is done three times: four frames to let the game send something, then frames and
    // network until nothing is in flight. The 20 second limit is set once and covers the three
    // rounds together.
    void Settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int round = 0; round < 3; ++round) {
            driver().StepFrames(4);
            while (Engine::HttpClient::InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
                Engine::HttpClient::Wait(10);
                driver().StepFrame();
            }
        }
    }

    TestSupport::FrameDriver& driver() { return game.Driver(); }
    static int Coins() { return Profile::items->GetCount(ProfileItems::Coins); }

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    TestSupport::HttpTestServer http;
};

TEST_F(PiggyPanelGameTest, TheChainOpensThePanelOnceTheStoreIsReadyAndAPurchaseBreaksTheBankOnce) {
    BootAtTheBanksLevel();
    ASSERT_TRUE(driver().StepUntil([] { return UI::PiggyBankPanel.isShow; }, 600));
    // Checked at the moment the panel appears: the popup chain must not have opened it before the
    // store was ready.
    ASSERT_TRUE(IAP::IsStoreInited());
    // The content is noted before any purchase, as both the untouched bank and the later payout
    // are measured against it.
    const std::int32_t inBank = Profile::piggyBank->GetCoins();
    EXPECT_EQ(driver().TextOf(std::string(Window) + "Coins/Label"),
              VardixGames::Core::StringUtils::ToDelimiterString(inBank));
    EXPECT_NE(driver().TextOf(std::string(Window) + "BuyButton/Label").find("1.99"), std::string::npos);

    const int coins = Coins();
    // A different pack is bought while the piggy panel is open, so a screen that reacts to any
    // successful purchase would wrongly break the bank here.
    IAPManager::BuyProduct(*Cfg::bank->GetPackData("gold1"));
    Settle();
    EXPECT_EQ(Profile::piggyBank->data->boughtCounter, 0) << "another pack leaves the bank alone";
    EXPECT_EQ(Profile::piggyBank->GetCoins(), inBank);
    const int afterGold = Coins();
    EXPECT_GT(afterGold, coins);
    // The gold's coins are presented first, over the panel.
    ASSERT_TRUE(driver().StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 900));

    // The tap waits for the goods panel to close, since that panel lies over the button.
    ASSERT_TRUE(driver().Tap(std::string(Window) + "BuyButton"));
    Settle();
    // The payout is exact: the balance after the gold pack plus what was in the bank, added once.
    EXPECT_EQ(Coins(), afterGold + inBank);
    EXPECT_EQ(Profile::piggyBank->data->boughtCounter, 1);
    // The panel stays open after the purchase and has to refresh itself: the label drops to 0 and
    // the Disabled object is found. The menu's piggy button must follow as well.
    EXPECT_TRUE(UI::PiggyBankPanel.isShow);
    EXPECT_EQ(driver().TextOf(std::string(Window) + "Coins/Label"), "0");
    EXPECT_TRUE(driver().Find(std::string(Window) + "Disabled"));
    EXPECT_EQ(driver().TextOf("Panels/FrontCanvas/MainMenuPanel/FeatureButtons/PiggyButton/Coins/Label"),
              "0");
}

}  // namespace
}  // namespace Game
