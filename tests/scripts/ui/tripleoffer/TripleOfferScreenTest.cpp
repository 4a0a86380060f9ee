/*
 * Checks the triple offer from the menu's popup chain to the purchase, using the real offer panel
 * and menu button with a clock set by the test. Entering the menu at a chosen time lets its chain
 * open the panel when the offer is due, and a purchase is played by firing the success event
 * directly. The offer's state lives in the payments profile, which the panel, the button and the
 * offers manager have to agree on. A recording panel stands in for the one that shows received
 * items, so its showings can be counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/iap/offers/TripleOfferBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "scripts/ui/tripleoffer/TripleOfferButton.h"
#include "scripts/ui/tripleoffer/TripleOfferScreens.h"
#include "tests/scripts/iap/offers/OffersScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {
namespace {

const char* const Window = "Panels/FrontCanvas/TripleOfferPanel/Window/";
const char* const MenuButton = "Panels/FrontCanvas/MainMenuPanel/FeatureButtons/TripleOfferButton";

// The main menu with the triple offer's button, the real triple panel and packs whose coins tell
// the variants apart (100 and 9,000).
class TripleOfferScreenTest : public OffersSceneTest {
protected:
    TripleOfferScreenTest() {
        InitialiseStore();
        Cfg::tripleOffer.emplace();
        // No piggy bank before the offers, no remove-ads offer after them.
        Cfg::piggyBank.emplace().minLevel = 1000;
        // The tests play at level 30 or 10, far below 1000, so neither of these two popups can get
        // into the chain and cover the offer.
        Cfg::adsOffer.emplace().AdsOfferUpgradeLevel = 1000;
        // The packs are taken by reference because the loaded config itself has to change before a
        // panel is built from it.
        for (Scheme::BankPackData& pack : *Cfg::bank->packs) {
            if (pack.id->starts_with("expensive_"))
                pack.items->set("coins", 9000);
            if (pack.id == "triple_offer_3")
                pack.items->set("hammer", 2);
        }
        TripleOfferScreens::Register();
        // Panels are built from the builder registered under their resource path, so the
        // registrations must come before the first menu is shown.
        Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                           Engine::Resources::Builder(&MainMenuPanel::Build));
        Engine::Resources::RegisterBuilder(UI::GoodsReceivingPanel.resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
        MainMenuPanel::featureButtonBuilders = {&TripleOfferButton::Build};
        SetLevel(30);
    }
    // The builder list is static and outlives the fixture; left filled, it would put this button
    // into the menus of later tests.
    ~TripleOfferScreenTest() override { MainMenuPanel::featureButtonBuilders.clear(); }

    static Scheme::ProfilePaymentsData& Payments() { return *Profile::payments->data; }
    // The menu at that moment; its chain shows the offer when due.
    void EnterMenu(Engine::DateTime now) {
        SetNow(now);
        if (UI::MainMenuPanel.isShow)
            UI::MainMenuPanel.behaviour.Get()->Close();
        driver.StepFrames(2);
        UI::MainMenuPanel.Show({MainMenuShowParam{}});
        Pass(0.3);
    }
    bool ButtonShows() { return driver.Find(MenuButton) != nullptr; }
    // The outline object can exist with its image switched off, so finding it is not enough. An
    // object at the path must carry an Image, as the component is used without a null check.
    bool Drawn(const std::string& path) {
        Engine::GameObject* object = driver.Find(path);
        return object && object->GetComponent<Engine::Image>()->Enabled();
    }
    // Goes straight to the listeners of a successful purchase, without a store; the alias tells
    // them which pack was bought.
    static void Bought(const char* alias) {
        VardixGames::IAP::IAP::onPurchaseSuccess.Fire({alias, std::string("p_") + alias, "t", "", "", 0});
    }
};

// 2025-01-01 is a Wednesday, 2025-01-06 a Monday.
TEST_F(TripleOfferScreenTest, EachCycleShowsItsVariantsPacksAndTheButtonReopensItWithTheSameCountdown) {
    EnterMenu(Utc(2025, 1, 1, 10));
    ASSERT_TRUE(UI::TripleOfferPanel.isShow);
    EXPECT_EQ(driver.TextOf(std::string(Window) + "Offer1/Slots/Slot/Count"), "100");
    EXPECT_TRUE(Drawn(std::string(Window) + "Offer3/Slots/Slot/Outline"));
    EXPECT_FALSE(Drawn(std::string(Window) + "Offer1/Slots/Slot/Outline"));
    EXPECT_NE(driver.Find(std::string(Window) + "All/BuyAllButton"), nullptr);
    // Kept to compare with the label on the menu button. Only a few frames pass between the two
    // readings, so both should show the same remaining time.
    const std::string countdown = driver.TextOf(std::string(Window) + "Timer/Label");
    EXPECT_FALSE(countdown.empty());
    ASSERT_TRUE(driver.Tap(std::string(Window) + "CloseButton"));
    driver.StepFrames(3);
    EXPECT_FALSE(UI::TripleOfferPanel.isShow);
    ASSERT_TRUE(ButtonShows());
    EXPECT_EQ(driver.TextOf(std::string(MenuButton) + "/Timer/Label"), countdown);

    ASSERT_TRUE(driver.Tap(std::string(MenuButton) + "/Button"));
    Pass(0.3);
    ASSERT_TRUE(UI::TripleOfferPanel.isShow);
    EXPECT_EQ(driver.TextOf(std::string(Window) + "Offer1/Slots/Slot/Count"), "100");
    // Reopening the panel from the button is no new cycle and leaves the counter alone.
    EXPECT_EQ(Payments().TripleOfferCounter, 0);
    UI::TripleOfferPanel.behaviour.Get()->Close();
    driver.StepFrames(2);

    // Five days later the next cycle is due, and its packs are the expensive variant: 9,000 coins
    // in place of 100.
    EnterMenu(Utc(2025, 1, 6, 9));
    ASSERT_TRUE(UI::TripleOfferPanel.isShow);
    EXPECT_EQ(driver.TextOf(std::string(Window) + "Offer1/Slots/Slot/Count"),
              VardixGames::Core::StringUtils::ToDelimiterString(9000));
}

TEST_F(TripleOfferScreenTest, ABuyEndsTheCycleTheButtonHidesAndTheOfferCannotBeBoughtAgain) {
    EnterMenu(Utc(2025, 1, 1, 10));
    ASSERT_TRUE(UI::TripleOfferPanel.isShow);
    Bought("triple_offer_2");
    driver.StepFrame();
    EXPECT_FALSE(Payments().TripleOfferReady);
    // The received items appear while the offer panel is still open beneath; the offer closes only
    // once that panel has been closed.
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_TRUE(UI::TripleOfferPanel.isShow);
    UI::GoodsReceivingPanel.behaviour.Get()->Close();
    driver.StepFrames(3);
    EXPECT_FALSE(UI::TripleOfferPanel.isShow);
    EXPECT_FALSE(ButtonShows());
    OfferBehaviour& triple = *OffersManager::Instance().GetOfferBehaviour(OfferType::Triple);
    EXPECT_FALSE(triple.IsAvailable());
    EXPECT_FALSE(triple.NeedShow());
    // Reloading replaces the data in memory with the stored copy, so the next check fails if the
    // purchase changed only the memory.
    Profile::payments->LoadLocal();
    EXPECT_FALSE(Payments().TripleOfferReady);  // saved at once
}

TEST_F(TripleOfferScreenTest, APackWithoutItemsClosesThePanelAndLeavesTheCycleBuyable) {
    for (Scheme::BankPackData& pack : *Cfg::bank->packs) {
        // With its items cleared, the pack gives nothing to show. No items panel opens whose
        // closing could end the offer, so the offer panel has to close by itself.
        if (pack.id == "removeAds")
            pack.items->clear();
    }
    EnterMenu(Utc(2025, 1, 1, 10));
    ASSERT_TRUE(UI::TripleOfferPanel.isShow);
    Bought("removeAds");
    driver.StepFrames(3);
    EXPECT_FALSE(UI::TripleOfferPanel.isShow);
    EXPECT_TRUE(RecordingPanel::shows.empty());
    EXPECT_TRUE(Payments().TripleOfferReady);
    EXPECT_TRUE(ButtonShows());
}

TEST_F(TripleOfferScreenTest, AfterItsActiveTimeThePanelClosesAndTheButtonHidesThoughTheOfferStaysAvailable) {
    EnterMenu(Utc(2025, 1, 1, 10));
    ASSERT_TRUE(UI::TripleOfferPanel.isShow);
    // 25 hours after the offer opened, which is past its active time. The clock only jumps here;
    // the panel and the button notice it during the time passed next.
    SetNow(Utc(2025, 1, 2, 11));
    Pass(2);
    EXPECT_FALSE(UI::TripleOfferPanel.isShow);
    EXPECT_FALSE(ButtonShows());
    EXPECT_TRUE(OffersManager::Instance().GetOfferBehaviour(OfferType::Triple)->IsAvailable());
    // A later menu brings the button back only for a running countdown.
    EnterMenu(Utc(2025, 1, 2, 12));
    EXPECT_FALSE(UI::TripleOfferPanel.isShow);
    Pass(2);
    EXPECT_FALSE(ButtonShows());
}

TEST_F(TripleOfferScreenTest, NoCycleNoButton) {
    // Level 30 from the fixture gets a cycle on this same date, so the lower level alone makes the
    // difference.
    SetLevel(10);
    EnterMenu(Utc(2025, 1, 1, 10));
    EXPECT_FALSE(UI::TripleOfferPanel.isShow);
    EXPECT_FALSE(ButtonShows());
}

}  // namespace
}  // namespace Game::Testing
