/*
 * Plays whole purchases through the game against the development billing server and the simulated
 * store, and checks that what was bought arrives exactly once. The server half and the game half
 * are built on the same folder, and a test boots the game before it buys. Results are read in up
 * to three places: the player's profile, the statuses the server recorded and the store's own
 * ledger. Booting or restarting over the same folder stands in for a restart, so whatever is still
 * known afterwards comes from stored data.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <fstream>

#include "engine/app/Host.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/iap/IAP.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "sdk/overlay/WindowOverlays.h"
#include "sdk/store/ReceiptSigner.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/devserver/BillingFixture.h"

namespace {

using BillingTests::GameSide;
using BillingTests::ServerSide;
using VardixGames::IAP::IAP;

// The status the server reports for a transaction: a verdict leaves it at 1 and a completion
// request moves it to 2.
constexpr int Validated = 1, Completed = 2;

class BillingServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: server takes the folder's path and game takes the
    // server's URL, and as members are destroyed in reverse, the folder outlives both.
    TestSupport::TestFolder folder;
    ServerSide server{folder.Path()};
    GameSide game{folder.Path(), server.Url()};
};

TEST_F(BillingServiceTest, TheDevelopmentCatalogueSellsEveryPlatformProductOfTheShippedBank) {
    game.Boot();
    int sold = 0;
    for (const Scheme::BankPackData& pack : *Game::Cfg::bank->packs) {
        // A pack with an empty product id has no store price to look up, so it does not count as
        // sold.
        if (pack.GetProductId().empty())
            continue;
        ++sold;
        EXPECT_NE(IAP::GetPrice(pack.id.value_or("")), "") << pack.id.value_or("");
    }
    // Without this floor a bank that loaded no packs would pass with nothing checked; at least 21
    // products must be found.
    EXPECT_GT(sold, 20);
}

TEST_F(BillingServiceTest, APurchaseIsValidatedCompletedAndGrantedOnceAcrossRestarts) {
    game.Boot();
    const int coins = game.Coins();
    game.Buy("gold1");
    // Compared with the balance taken before the purchase, so the test does not depend on how many
    // coins a new player starts with.
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(server.Statuses(), std::vector<int>{Completed});
    EXPECT_EQ(Sdk::SimulatedStore::Shared().Ledger().back().state, Sdk::TransactionState::Consumed);

    // Both halves start again on the stored data, and the restore is then asked for outright,
    // since that path could grant the same purchase a second time.
    server.Restart();
    game.Boot();
    Game::IAPManager::RestorePurchases();
    game.Settle();
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
}

TEST_F(BillingServiceTest, AReceiptTheServerCannotTrustIsNeverGranted) {
    struct Case {
        const char* name;
        const char* packageName;
        bool otherKey;
    };
    // Each case has a folder, server and game of its own, so the ledger and statuses of one case
    // cannot leak into the next. A null package name means the fixture's usual one.
    for (const Case c :
         {Case{"another package", "com.other.app", false}, Case{"another store key", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        TestSupport::TestFolder own;
        ServerSide ownServer(own.Path());
        GameSide ownGame(own.Path(), ownServer.Url());
        ownGame.Boot(c.packageName ? c.packageName : BillingTests::PackageName);
        if (c.otherKey) {
            // The key file now holds some other key's public half.
            const auto other = Sdk::ReceiptSigner::ForFolder(own.Path() / "other");
            ASSERT_TRUE(other);
            // Written after the boot and before the purchase, so the receipt's signature does not
            // match the key found in the file.
            std::ofstream(ownGame.StoreFolder() / Sdk::ReceiptSigner::PublicKeyFile) << other->PublicKeyPem();
        }
        const int coins = ownGame.Coins();
        ownGame.Buy("gold1");
        EXPECT_EQ(ownGame.Coins(), coins);
        // A refused receipt leaves no transaction on the server, and the store still holds the
        // purchase as unconfirmed instead of consumed.
        EXPECT_TRUE(ownServer.Statuses().empty());
        EXPECT_EQ(Sdk::SimulatedStore::Shared().Ledger().back().state, Sdk::TransactionState::Unconfirmed);
    }
}

TEST_F(BillingServiceTest, ADeferredPaymentIsGrantedOnceWhenSettled) {
    game.Boot();
    const int coins = game.Coins();
    // The sheet's answer has to be scripted before the purchase that will use it.
    Sdk::SimulatedStore::Shared().ScriptPurchase(Sdk::SheetChoice::PayLater);
    game.Buy("gold1");
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_TRUE(server.Statuses().empty());
    Sdk::SimulatedStore::Shared().SettleDeferred(Sdk::SimulatedStore::Shared().Ledger().back().purchaseToken);
    game.Settle();
    // The second settling gives a repeated delivery the chance to show: the balance must be up by
    // 1000, not 2000.
    game.Settle();
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
}

TEST_F(BillingServiceTest, AReinstallRestoresAnOwnedPackOnce) {
    game.Boot();
    game.Buy("removeAds");
    ASSERT_TRUE(Game::Profile::settings->data->adsDisabled);
    Engine::KeyValueStore::DeleteAll();  // the player wipes the game's data; the store keeps its own
    Engine::KeyValueStore::Save();
    game.Boot();
    // Shows that the wipe took effect, so the flag checked at the end can only have been set again
    // by a restore.
    ASSERT_FALSE(Game::Profile::settings->data->adsDisabled);
    Game::IAPManager::RestorePurchases();
    game.Settle();
    // A second restore must change nothing: the history stays at one entry and the server at one
    // completed transaction.
    Game::IAPManager::RestorePurchases();
    game.Settle();
    EXPECT_TRUE(Game::Profile::settings->data->adsDisabled);
    EXPECT_EQ(game.History(), 1u);
    EXPECT_EQ(server.Statuses(), std::vector<int>{Completed});
}

TEST_F(BillingServiceTest, OneTokenKeepsOneServerTransactionIdThroughEveryVerdictAndRestart) {
    std::string body;
    // With every completion answered by 503, the transaction stays at Validated on the server
    // although the game has granted it.
    server.Billing().InjectFault(server.Billing().CompletePath(), [](const std::string&) {
        return DevTools::FaultReply{503, "down"};
    });
    // This hook only copies the request: an empty optional means no fault, so the server goes on
    // to give its real verdict, and the copy can be sent again below.
    server.Billing().InjectFault(server.Billing().ValidatePath(), [&body](const std::string& request) {
        body = request;
        return std::optional<DevTools::FaultReply>();
    });
    game.Boot();
    const int coins = game.Coins();
    game.Buy("gold1");
    game.Driver().StepSeconds(25);
    game.Settle();
    EXPECT_EQ(game.Coins(), coins + 1000);  // granted on the verdict; the completion is not awaited
    EXPECT_EQ(server.Statuses(), std::vector<int>{Validated});
    const std::string granted = Game::Profile::payments->data->purchases->back().transactionId.value_or("");

    // The completion sent below has to succeed, so the injected 503 must not outlive this restart.
    server.Restart();
    // httplib::Client takes scheme, host and port without a path, so the URL's last character is
    // cut off.
    httplib::Client client(server.Url().substr(0, server.Url().size() - 1));
    // Talks to the server directly, past the game, and unwraps the "data" member of the answer.
    auto verdict = [&](const std::string& path, const std::string& request) {
        const auto answer = client.Post(path, request, "application/json");
        EXPECT_TRUE(answer);
        return answer ? nlohmann::json::parse(answer->body)["data"] : nlohmann::json();
    };
    const auto again = verdict(server.Billing().ValidatePath(), body);
    EXPECT_EQ(again["transactionId"], granted);
    EXPECT_EQ(again["status"], Validated);
    // For an id T1 the pieces join to {"transactionId":"T1"}.
    const auto done = verdict(server.Billing().CompletePath(), R"({"transactionId":")" + granted + "\"}");
    EXPECT_EQ(done["status"], Completed);
    // Asking for a verdict once more after the completion must report 2 and not fall back to 1.
    const auto late = verdict(server.Billing().ValidatePath(), body);
    EXPECT_EQ(late["transactionId"], granted);
    EXPECT_EQ(late["status"], Completed);
}

TEST_F(BillingServiceTest, TappingBuyOnThePurchaseSheetGrantsOnceAndEndsThePauseItBegan) {
    game.Boot();
    Sdk::WindowOverlays::Install();
    TestSupport::FrameDriver& driver = game.Driver();
    const int coins = game.Coins();
    // The purchase is started on the manager itself and the sheet awaited, so that the test can
    // answer it with a tap.
    Game::IAPManager::BuyProduct(*Game::Cfg::bank->GetPackData("gold1"));
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Find("SheetBuy") != nullptr; }, 30));
    EXPECT_TRUE(Engine::Host::IsPaused());
    EXPECT_EQ(driver.TextOf("PurchaseSheetProduct").find("gold1") != std::string::npos, true);
    ASSERT_TRUE(driver.Tap("SheetBuy"));
    // Checked before settling: the tap alone has to close the sheet and end the pause.
    EXPECT_FALSE(Engine::Host::IsPaused());
    EXPECT_EQ(driver.Find("SheetBuy"), nullptr);
    game.Settle();
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
    Sdk::WindowOverlays::Uninstall();
}

TEST_F(BillingServiceTest, TheSettingsOfferRestoreWhileTheStoreIsUpAndItBringsBackAnOwnedPack) {
    game.Boot();
    game.Buy("removeAds");
    Engine::KeyValueStore::DeleteAll();
    Engine::KeyValueStore::Save();
    game.Boot();
    ASSERT_FALSE(Game::Profile::settings->data->adsDisabled);
    TestSupport::FrameDriver& driver = game.Driver();
    Game::UI::SettingsPanel.Show({true});
    driver.StepFrames(2);
    // The same path serves to tap the button and, after the restore, to see that it is gone.
    const std::string restore = "Panels/FrontCanvas/SettingsPanel/Window/RestoreButton";
    ASSERT_TRUE(driver.Tap(restore));
    game.Settle();
    EXPECT_TRUE(Game::Profile::settings->data->adsDisabled);
    EXPECT_EQ(driver.Find(restore), nullptr);  // once per showing
}

}  // namespace
