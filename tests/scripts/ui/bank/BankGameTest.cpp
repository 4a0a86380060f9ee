#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/scripts/ui/bank/BankGame.h"

namespace Game::Testing {
namespace {

const char* const BannerUnit = "placeholder-banner";

class BankGameTest : public BankGame {
protected:
    BankGameTest() { BootAtLevel(14); }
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

TEST_F(BankGameTest, TheStarterOfferOfTheMenuIsBoughtOnceAndTheProOfferComesNext) {
    BootAtLevel(28);
    ASSERT_TRUE(Driver().StepUntil([] { return UI::OfferPanel.isShow; }, 60));
    const std::string offer = "Panels/FrontCanvas/OfferPanel/Window/";
    EXPECT_NE(Driver().TextOf(offer + "BuyButton/Price"), "");
    EXPECT_EQ(Driver().TextOf(offer + "Benefit/Label"), "200%");
    const int coins = game.Coins();
    ASSERT_TRUE(Driver().Tap(offer + "BuyButton"));
    BuyOnTheSheet();
    EXPECT_EQ(game.Coins(), coins + 1500);
    EXPECT_TRUE(Profile::payments->WasBoughtAtLeastOnce("starterBundle"));
    ASSERT_TRUE(UI::GoodsReceivingPanel.isShow);
    EXPECT_TRUE(UI::OfferPanel.isShow);
    ASSERT_TRUE(Driver().StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 1200));
    Driver().StepFrames(2);
    EXPECT_FALSE(UI::OfferPanel.isShow);
    EXPECT_EQ(game.Coins(), coins + 1500);
    EXPECT_EQ(game.History(), 1u);
    // Once per showing of the menu: the pro offer waits for the next one.
    Driver().StepSeconds(1);
    EXPECT_FALSE(UI::OfferProPanel.isShow);
    ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/MainMenuPanel/BottomMenu/BankTab"));
    Driver().StepFrames(2);
    ASSERT_TRUE(Driver().Tap(std::string(Bank) + "TopBar/ReturnButton"));
    ASSERT_TRUE(Driver().StepUntil([] { return UI::OfferProPanel.isShow; }, 60));
    EXPECT_EQ(Driver().TextOf("Panels/FrontCanvas/OfferPanel/Window/Header/Title"), "Pro Pack");
}

TEST_F(BankGameTest, TheRemoveAdsPopupIsBoughtTheBannerGoesAndTheButtonWithIt) {
    // The popup's level is the bank tutorial's, which is seen first.
    game.Boot();
    Profile::tutorialProgress->AddCompleted("TutorialMainMenuBank");
    Profile::tutorialProgress->SaveLocal();
    BootAtLevel(12);
    ASSERT_TRUE(Driver().StepUntil([] { return UI::AdsOfferPanel.isShow; }, 60));
    EXPECT_TRUE(Sdk::SimulatedAdNetwork::Shared().IsBannerVisible(BannerUnit));
    const std::string offer = "Panels/FrontCanvas/AdsOfferPanel/Window/";
    EXPECT_NE(Driver().TextOf(offer + "BuyButton/Price"), "");
    ASSERT_TRUE(Driver().Tap(offer + "CloseButton"));
    Driver().StepFrames(3);
    const std::string button = "Panels/FrontCanvas/MainMenuPanel/FeatureButtons/AdsOfferButton/Button";
    ASSERT_TRUE(Driver().Tap(button));
    ASSERT_TRUE(Driver().StepUntil([] { return UI::AdsOfferPanel.isShow; }, 10));
    ASSERT_TRUE(Driver().Tap(offer + "BuyButton"));
    BuyOnTheSheet();
    EXPECT_TRUE(Profile::settings->data->adsDisabled);
    EXPECT_FALSE(Sdk::SimulatedAdNetwork::Shared().IsBannerVisible(BannerUnit));
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);
    EXPECT_EQ(Driver().Find(button), nullptr);
    ASSERT_TRUE(Driver().StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 600));
    EXPECT_FALSE(Sdk::SimulatedAdNetwork::Shared().IsBannerVisible(BannerUnit));
}

TEST_F(BankGameTest, TheTripleOffersButtonReopensTheRunningOffer) {
    BootAtLevel(30, true);
    EXPECT_FALSE(UI::TripleOfferPanel.isShow);
    const std::string button = "Panels/FrontCanvas/MainMenuPanel/FeatureButtons/TripleOfferButton/Button";
    ASSERT_TRUE(Driver().Tap(button));
    ASSERT_TRUE(Driver().StepUntil([] { return UI::TripleOfferPanel.isShow; }, 30));
    EXPECT_NE(Driver().TextOf("Panels/FrontCanvas/TripleOfferPanel/Window/Offer1/BuyButton/Price"), "");
}

}  // namespace
}  // namespace Game::Testing
