#include <gtest/gtest.h>

#include <string>

#include "engine/res/Resources.h"
#include "libs/iap/IAP.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/AdsOfferButton.h"
#include "scripts/ui/bank/BankScreens.h"
#include "scripts/ui/bank/ReceivedGoods.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "tests/scripts/iap/offers/OffersScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {
namespace {

const char* const Window = "Panels/FrontCanvas/AdsOfferPanel/Window/";
const char* const MenuButton = "Panels/FrontCanvas/MainMenuPanel/FeatureButtons/AdsOfferButton";

// The main menu with the remove-ads button and the real offer panel: normal from level 5 to 9
// with the popup at 7, bonus periods of a day with two days' pause from level 30.
class AdsOfferScreenTest : public OffersSceneTest {
protected:
    AdsOfferScreenTest() {
        InitialiseStore();
        Scheme::AdsOfferData& ads = Cfg::adsOffer.emplace();
        ads.AdsOfferStartLevel = 5;
        ads.AdsOfferEndLevel = 10;
        ads.AdsOfferUpgradeLevel = 30;
        ads.AdsOfferPopupLevel = 7;
        ads.AdsOfferTimeHours = 24;
        ads.AdsOfferDelayDays = 2;
        for (Scheme::BankPackData& pack : *Cfg::bank->packs) {
            if (pack.id->starts_with("removeAds")) {
                pack.items->clear();
                pack.actions = std::vector<std::string>{"removeAds"};
            }
        }
        Cfg::piggyBank.emplace().minLevel = 1000;
        Cfg::tripleOffer.emplace().firstShowLevel = 1000;
        Bank::BankScreens::Register();
        Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                           Engine::Resources::Builder(&MainMenuPanel::Build));
        Engine::Resources::RegisterBuilder(UI::GoodsReceivingPanel.resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
        MainMenuPanel::featureButtonBuilders = {&AdsOfferButton::Build};
        OffersManager::Instance().AdsOfferChanged.Add([this] { ++changes; });
    }
    ~AdsOfferScreenTest() override { MainMenuPanel::featureButtonBuilders.clear(); }

    void EnterMenu(Engine::DateTime now) {
        SetNow(now);
        if (UI::MainMenuPanel.isShow)
            UI::MainMenuPanel.behaviour.Get()->Close();
        driver.StepFrames(2);
        UI::MainMenuPanel.Show({MainMenuShowParam{}});
        Pass(0.3);
    }
    bool Shows(const std::string& path) { return driver.Find(path) != nullptr; }
    static void Bought(const char* alias) {
        VardixGames::IAP::IAP::onPurchaseSuccess.Fire({alias, std::string("p_") + alias, "t", "", "", 0});
    }

    int changes = 0;
};

TEST_F(AdsOfferScreenTest, InItsBandTheOfferPopsUpOnceAndTheButtonReopensItInItsNormalLook) {
    SetLevel(7);
    EnterMenu(Utc(2025, 1, 1, 12));
    ASSERT_TRUE(UI::AdsOfferPanel.isShow);
    EXPECT_TRUE(Shows(std::string(Window) + "NormalState"));
    EXPECT_FALSE(Shows(std::string(Window) + "BonusState"));
    ASSERT_TRUE(driver.Tap(std::string(Window) + "CloseButton"));
    driver.StepFrames(3);
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
    ASSERT_TRUE(Shows(MenuButton));
    EXPECT_TRUE(Shows(std::string(MenuButton) + "/Normal"));
    EXPECT_FALSE(Shows(std::string(MenuButton) + "/Timer"));

    EnterMenu(Utc(2025, 1, 1, 13));
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
    ASSERT_TRUE(driver.Tap(std::string(MenuButton) + "/Button"));
    driver.StepFrames(2);
    EXPECT_TRUE(UI::AdsOfferPanel.isShow);
}

TEST_F(AdsOfferScreenTest, ABonusPeriodShowsItsCountdownUntilItsHoursAreOver) {
    SetLevel(30);
    EnterMenu(Utc(2025, 1, 1, 12));
    ASSERT_TRUE(UI::AdsOfferPanel.isShow);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Shows(std::string(Window) + "BonusState"));
    EXPECT_FALSE(Shows(std::string(Window) + "NormalState"));
    EXPECT_FALSE(driver.TextOf(std::string(Window) + "BonusState/Timer/Label").empty());
    ASSERT_TRUE(Shows(std::string(MenuButton) + "/Timer"));
    EXPECT_FALSE(Shows(std::string(MenuButton) + "/Normal"));

    SetNow(Utc(2025, 1, 2, 12, 1));
    Pass(2);
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
    EXPECT_FALSE(Shows(MenuButton));
    EXPECT_EQ(OffersManager::Instance().GetAdsOfferState(), AdsOfferState::Bonus);
    // The button opened in the rest of the state: the panel closes itself at once.
    UI::AdsOfferPanel.Show();
    Pass(2);
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
}

TEST_F(AdsOfferScreenTest, BuyingTheBonusPackShowsRemoveAdsOnceAndTheButtonGoes) {
    SetLevel(30);
    EnterMenu(Utc(2025, 1, 1, 12));
    ASSERT_TRUE(UI::AdsOfferPanel.isShow);
    Profile::settings->RemoveAds();  // the grant's action
    Bought("removeAdsBonus");
    driver.StepFrames(3);
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    const auto* items = Tav::ShowArg<GoodsReceivingPanel::Items>(RecordingPanel::shows[0], 0);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(items->at("removeAds"), 1);
    EXPECT_FALSE(Shows(MenuButton));
    EXPECT_EQ(OffersManager::Instance().GetAdsOfferState(), AdsOfferState::Disabled);
}

TEST_F(AdsOfferScreenTest, AnotherPackBoughtMeanwhileClosesThePanelAndShowsItsGoods) {
    SetLevel(7);
    EnterMenu(Utc(2025, 1, 1, 12));
    ASSERT_TRUE(UI::AdsOfferPanel.isShow);
    Bought("starterBundle");
    driver.StepFrames(3);
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_EQ(Tav::ShowArg<GoodsReceivingPanel::Items>(RecordingPanel::shows[0], 0)->at("coins"), 100);
}

TEST_F(AdsOfferScreenTest, WithoutItsPackTheOfferClosesAndTheButtonHides) {
    std::erase_if(*Cfg::bank->packs, [](const Scheme::BankPackData& pack) { return pack.id == "removeAds"; });
    SetLevel(7);
    EnterMenu(Utc(2025, 1, 1, 12));
    EXPECT_FALSE(UI::AdsOfferPanel.isShow);
    EXPECT_FALSE(Shows(MenuButton));
}

TEST(ReceivedGoodsTest, ActionsFollowTheItemsAsOneEachAndRepeatsAddUp) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::int32_t>> items;
        std::optional<std::vector<std::string>> actions;
        std::vector<std::pair<std::string, std::int32_t>> shown;
    };
    const Case cases[] = {
        {"an action alone", {}, std::vector<std::string>{"removeAds"}, {{"removeAds", 1}}},
        {"items, then actions",
         {{"coins", 500}},
         std::vector<std::string>{"removeAds"},
         {{"coins", 500}, {"removeAds", 1}}},
        {"an action repeating an item",
         {{"removeAds", 2}},
         std::vector<std::string>{"removeAds"},
         {{"removeAds", 3}}},
        {"a repeated action", {}, std::vector<std::string>{"removeAds", "removeAds"}, {{"removeAds", 2}}},
        {"no list of actions", {{"coins", 5}}, std::nullopt, {{"coins", 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheme::BankPackData pack;
        for (const auto& [id, count] : c.items)
            pack.items->set(id, count);
        pack.actions = c.actions;
        std::vector<std::pair<std::string, std::int32_t>> shown;
        for (const auto& [id, count] : Bank::ReceivedGoods::ItemsAndActions(pack))
            shown.emplace_back(id, count);
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace Game::Testing
