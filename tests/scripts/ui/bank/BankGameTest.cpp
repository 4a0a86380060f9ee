#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/ui/UI.h"
#include "sdk/overlay/WindowOverlays.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/devserver/BillingFixture.h"

namespace Game::Testing {
namespace {

const char* const Bank = "Panels/FrontCanvas/BankPanel/";
const char* const GoldCard = "Panels/FrontCanvas/BankPanel/Scroll/Content/GoldSection/gold1";

// The whole game against the development billing server, with the store's purchase sheet on
// screen, played by taps: a player at level 14 sits in the main menu with nothing popping up.
class BankGameTest : public ::testing::Test {
protected:
    BankGameTest() {
        game.Boot();
        Profile::levels->data->currentLevel = 14;
        Profile::levels->SaveLocal();
        game.Boot();
        Sdk::WindowOverlays::Install();
        Driver().StepFrames(3);
    }
    ~BankGameTest() override { Sdk::WindowOverlays::Uninstall(); }

    TestSupport::FrameDriver& Driver() { return game.Driver(); }
    // The coin packs come last: the list scrolled to its end shows them.
    void ScrollToTheCoinPacks() {
        Engine::GameObject* scroll = Driver().Find(std::string(Bank) + "Scroll");
        ASSERT_NE(scroll, nullptr);
        scroll->GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
        Driver().StepFrames(2);
    }
    // The sheet of the simulated store came up and its Buy was tapped.
    void BuyOnTheSheet() {
        ASSERT_TRUE(Driver().StepUntil([&] { return Driver().Find("SheetBuy") != nullptr; }, 60));
        ASSERT_TRUE(Driver().Tap("SheetBuy"));
        game.Settle();
    }

    TestSupport::TestFolder folder;
    BillingTests::ServerSide server{folder.Path()};
    BillingTests::GameSide game{folder.Path(), server.Url()};
};

TEST_F(BankGameTest, TheCoinsCounterOpensTheBankWhereACoinPackIsBoughtAndItsCoinsArriveOnce) {
    ASSERT_TRUE(UI::MainMenuPanel.isShow);
    ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/MainMenuPanel/Hud/Counter_coins"));
    Driver().StepFrames(2);
    ASSERT_TRUE(UI::BankPanel.isShow);
    ScrollToTheCoinPacks();
    const std::string firstGold = std::string(GoldCard);
    EXPECT_NE(Driver().TextOf(firstGold + "/BuyButton/Price"), "");
    const int coins = game.Coins();
    const std::string before = Driver().TextOf(std::string(Bank) + "TopBar/Coins/Count");

    ASSERT_TRUE(Driver().Tap(firstGold + "/BuyButton"));
    BuyOnTheSheet();
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);
    EXPECT_NE(Driver().TextOf(std::string(Bank) + "TopBar/Coins/Count"), before);
    ASSERT_TRUE(Driver().StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 600));
    EXPECT_TRUE(UI::BankPanel.isShow);
    EXPECT_EQ(game.Coins(), coins + 1000);
}

TEST_F(BankGameTest, ADoubleTapOnACardStartsOnePurchase) {
    ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/MainMenuPanel/BottomMenu/BankTab"));
    Driver().StepFrames(2);
    ASSERT_TRUE(UI::BankPanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
    ScrollToTheCoinPacks();
    const int coins = game.Coins();
    Engine::GameObject* buy = Driver().Find(std::string(GoldCard) + "/BuyButton");
    ASSERT_NE(buy, nullptr);
    const Engine::Vector2 at = TestSupport::FrameDriver::ScreenCentreOf(*buy);
    // Two taps within one frame, both before the store's sheet comes up.
    for (int tap = 0; tap < 2; ++tap) {
        Driver().PointerDown(at);
        Driver().PointerUp(at);
    }
    Driver().StepFrame();
    EXPECT_EQ(Sdk::SimulatedStore::Shared().Calls().Count("InitiatePurchase"), 2);
    BuyOnTheSheet();
    EXPECT_EQ(Driver().Find("SheetBuy"), nullptr);
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
}

}  // namespace
}  // namespace Game::Testing
