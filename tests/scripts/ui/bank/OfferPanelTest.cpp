#include "scripts/ui/bank/OfferPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/res/Resources.h"
#include "libs/iap/IAP.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/core/Cfg.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/BankScreens.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {
namespace {

const char* const Window = "Panels/FrontCanvas/OfferPanel/Window/";

class OfferPanelTest : public MenuSceneTest {
protected:
    OfferPanelTest() {
        Bank::BankScreens::Register();
        Engine::Resources::RegisterBuilder(UI::GoodsReceivingPanel.resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
        RecordingPanel::shows.clear();
        auto& packs = Cfg::bank.emplace().packs.emplace();
        Scheme::BankPackData& starter = packs.emplace_back();
        starter.id = "starterBundle";
        starter.benefit = 0;
        starter.items->set("coins", 1500);
        starter.items->set("hammer", 2);
        packs.emplace_back().id = "removeAds";
    }

    void ShowStarter() {
        UI::OfferPanel.Show({(*Cfg::bank->packs)[0]});
        driver.StepFrame();
    }
    static void Bought(const char* alias) {
        VardixGames::IAP::IAP::onPurchaseSuccess.Fire({alias, std::string("p_") + alias, "t", "", "", 0});
    }
};

TEST_F(OfferPanelTest, ThePanelShowsThePacksItemsAndItsBenefitWithoutAPlus) {
    ShowStarter();
    EXPECT_EQ(driver.TextOf(std::string(Window) + "Header/Title"), "Starter Pack");
    EXPECT_EQ(driver.TextOf(std::string(Window) + "Benefit/Label"), "0%");
    EXPECT_NE(driver.Find(std::string(Window) + "Items/Slot_hammer"), nullptr);
    EXPECT_EQ(driver.Find(std::string(Window) + "Items/Slot_wild"), nullptr);
    EXPECT_EQ(driver.TextOf(std::string(Window) + "BuyButton/Price"), "");
    ASSERT_TRUE(driver.Tap(std::string(Window) + "CloseButton"));
    driver.StepFrames(2);
    EXPECT_FALSE(UI::OfferPanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 1u);
}

TEST_F(OfferPanelTest, APackWithItemsIsShownReceivedBeforeThePanelClosesAndOneWithoutClosesIt) {
    ShowStarter();
    Bought("starterBundle");
    driver.StepFrame();
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_EQ(Tav::ShowArg<GoodsReceivingPanel::Items>(RecordingPanel::shows[0], 0)->size(), 2u);
    EXPECT_TRUE(UI::OfferPanel.isShow);
    UI::GoodsReceivingPanel.behaviour.Get()->Close();
    driver.StepFrames(3);
    EXPECT_FALSE(UI::OfferPanel.isShow);

    ShowStarter();
    Bought("removeAds");
    driver.StepFrames(2);
    EXPECT_FALSE(UI::OfferPanel.isShow);
    ShowStarter();
    Bought("notABankPack");
    driver.StepFrames(2);
    EXPECT_FALSE(UI::OfferPanel.isShow);
    EXPECT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_FALSE(VardixGames::IAP::IAP::onPurchaseSuccess.HasListeners());
}

}  // namespace
}  // namespace Game::Testing
