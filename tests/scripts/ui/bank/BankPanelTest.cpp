#include "scripts/ui/bank/BankPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "libs/tav/PanelManager.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/BankScreens.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {
namespace {

using Bank::BankPackBehaviour;
using Bank::BankPanel;
using Scheme::BankPackData;

std::string Thousands(std::int32_t value) {
    return VardixGames::Core::StringUtils::ToDelimiterString(value);
}

const char* const Content = "Panels/FrontCanvas/BankPanel/Scroll/Content/";

BankPackData Pack(const std::string& id, std::vector<std::pair<std::string, std::int32_t>> items,
                  std::vector<std::string> notBought = {}, std::int32_t maxLevel = 999999) {
    BankPackData pack;
    pack.id = id;
    pack.store->set("android", "product_" + id);
    for (const auto& [item, count] : items)
        pack.items->set(item, count);
    if (!notBought.empty())
        pack.requirements->notBought = notBought;
    pack.requirements->maxLevel = maxLevel;
    return pack;
}

const std::vector<std::pair<std::string, std::int32_t>> Five{
    {"coins", 1500}, {"wild", 2}, {"hammer", 2}, {"finder", 2}, {"randomizer", 2}};

// A bank like the shipped one, small enough to read in a case.
std::vector<BankPackData> Packs() {
    return {Pack("removeAds", {}, {"removeAds"}),
            Pack("piggyBank", {}),
            Pack("starterBundle", Five, {"starterBundle"}),
            Pack("proBundle", Five, {"proBundle"}),
            Pack("superBundle", {{"coins", 3000}, {"wild", 3}}),
            Pack("megaBundle", {{"coins", 8000}, {"wild", 6}}),
            Pack("gold1", {{"coins", 1000}}),
            Pack("gold2", {{"coins", 2750}})};
}

class BankPanelTest : public MenuSceneTest {
protected:
    BankPanelTest() {
        Bank::BankScreens::Register();
        Engine::Resources::RegisterBuilder(UI::GoodsReceivingPanel.resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
        RecordingPanel::shows.clear();
        Cfg::bank.emplace().packs = Packs();
        Cfg::piggyBank.emplace();
        Cfg::piggyBank->minLevel = 100;
        SetLevel(30);
    }

    static void SetLevel(std::int32_t level) { Profile::levels->data->currentLevel = level; }
    static BankPackData& Edit(const std::string& id) {
        for (BankPackData& pack : *Cfg::bank->packs)
            if (pack.id == id)
                return pack;
        throw std::logic_error("no pack " + id);
    }
    static void Drop(const std::string& id) {
        std::erase_if(*Cfg::bank->packs, [&](auto& p) { return p.id == id; });
    }

    BankPanel* Show() {
        UI::BankPanel.Show();
        driver.StepFrame();
        return static_cast<BankPanel*>(UI::BankPanel.behaviour.Get());
    }
    // "Section:pack" for every card on screen, top to bottom.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        Engine::GameObject* content =
            driver.Find(std::string(Content).substr(0, std::string(Content).size() - 1));
        if (!content)
            return shown;
        for (Engine::GameObject* section : content->Children()) {
            if (!section->ActiveSelf())
                continue;
            for (Engine::GameObject* card : section->Children()) {
                auto* pack = card->GetComponent<BankPackBehaviour>();
                if (card->ActiveSelf() && !card->IsDestroyed() && pack && pack->packData)
                    shown.push_back(section->Name() + ":" + pack->packData->id.value_or(""));
            }
        }
        return shown;
    }
};

TEST_F(BankPanelTest, TheSectionsFollowTheConfigurationTheLevelAndTheHistory) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> bundlesAndGold{"BundlesSection:superBundle", "BundlesSection:megaBundle",
                                                  "GoldSection:gold1", "GoldSection:gold2"};
    auto with = [&](std::vector<std::string> first) {
        first.insert(first.end(), bundlesAndGold.begin(), bundlesAndGold.end());
        return first;
    };
    const Case cases[] = {
        {"a new player", [] {}, with({"RemoveAdsSection:removeAds", "StarterSection:starterBundle"})},
        {"a one-item starter shows neither starter nor pro", [] { Edit("starterBundle").items->clear(); },
         with({"RemoveAdsSection:removeAds"})},
        {"the starter bought once lets the pro pack in",
         [] { Profile::payments->AddPurchase("starterBundle"); },
         with({"RemoveAdsSection:removeAds", "ProSection:proBundle"})},
        {"a missing starter lets the pro pack in", [] { Drop("starterBundle"); },
         with({"RemoveAdsSection:removeAds", "ProSection:proBundle"})},
        {"both bought",
         [] {
             Profile::payments->AddPurchase("starterBundle");
             Profile::payments->AddPurchase("proBundle");
         },
         with({"RemoveAdsSection:removeAds"})},
        {"ads removed", [] { Profile::payments->AddPurchase("removeAds"); },
         with({"StarterSection:starterBundle"})},
        {"a bundle above its top level still shows", [] { Edit("superBundle").requirements->maxLevel = 10; },
         with({"RemoveAdsSection:removeAds", "StarterSection:starterBundle"})},
        {"a bundle of one item does not",
         [] { Edit("megaBundle").items->erase("wild"); },
         {"RemoveAdsSection:removeAds", "StarterSection:starterBundle", "BundlesSection:superBundle",
          "GoldSection:gold1", "GoldSection:gold2"}},
        {"coin packs: two items, another id, above the level",
         [] {
             Edit("gold1").items->set("wild", 1);
             Edit("gold2").requirements->maxLevel = 10;
             Cfg::bank->packs->push_back(Pack("silver", {{"coins", 10}}));
             Cfg::bank->packs->push_back(Pack("gold5", {{"coins", 28000}}));
         },
         {"RemoveAdsSection:removeAds", "StarterSection:starterBundle", "BundlesSection:superBundle",
          "BundlesSection:megaBundle", "GoldSection:gold5"}},
        {"a piggy bank open by level with enough coins",
         [] {
             Cfg::piggyBank->minLevel = 1;
             Cfg::piggyBank->maxCoins = 3000;
             Cfg::piggyBank->buyFromCoins = 500;
             Profile::piggyBank->data->startLevel = 1;
             Profile::piggyBank->data->startCoins = 900;
         },
         with({"RemoveAdsSection:removeAds", "PiggySection:piggyBank", "StarterSection:starterBundle"})},
        {"a piggy bank short of its coins",
         [] {
             Cfg::piggyBank->minLevel = 1;
             Cfg::piggyBank->maxCoins = 3000;
             Cfg::piggyBank->buyFromCoins = 500;
             Profile::piggyBank->data->startLevel = 1;
             Profile::piggyBank->data->startCoins = 400;
         },
         with({"RemoveAdsSection:removeAds", "StarterSection:starterBundle"})},
        {"no packs at all", [] { Cfg::bank->packs.reset(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cfg::bank->packs = Packs();
        Cfg::piggyBank.emplace().minLevel = 100;
        Profile::payments->data.emplace();
        Profile::piggyBank->data.emplace();
        c.setUp();
        Show();
        EXPECT_EQ(Shown(), c.shown);
        UI::BankPanel.Close();
        driver.StepFrames(2);
    }
}

TEST_F(BankPanelTest, ACardShowsItsItemsPriceNameBenefitAndOneTimeMark) {
    Edit("starterBundle").benefit = 25;
    Edit("superBundle").benefit = 0;
    InitialiseStore();
    Show();
    const std::string starter = std::string(Content) + "StarterSection/starterBundle/";
    auto shows = [&](const std::string& path) { return driver.Find(path) != nullptr; };
    EXPECT_EQ(driver.TextOf(starter + "Items/Slot_coins/Count"), Thousands(1500));
    EXPECT_EQ(driver.TextOf(starter + "Items/Slot_wild/Count"), "2");
    EXPECT_FALSE(shows(starter + "Items/Slot_lives"));
    EXPECT_EQ(driver.TextOf(starter + "Header/Name"), "Starter Pack");
    EXPECT_EQ(driver.TextOf(starter + "Benefit/Label"), "+25%");
    EXPECT_TRUE(shows(starter + "CounterLabel"));
    // The store in this scene sells no bank product: the price is empty, the card still there.
    EXPECT_EQ(driver.TextOf(starter + "BuyButton/Price"), "");

    const std::string super = std::string(Content) + "BundlesSection/superBundle/";
    EXPECT_FALSE(shows(super + "Benefit"));
    EXPECT_FALSE(shows(super + "CounterLabel"));
    EXPECT_EQ(driver.TextOf(std::string("Panels/FrontCanvas/BankPanel/TopBar/Coins/Count")), "500");
}

TEST_F(BankPanelTest, APurchaseRefreshesTheScreenAndShowsTheItemsOfAPackThatHasThem) {
    Show();
    Profile::payments->AddPurchase("starterBundle");
    Profile::items->AccrueItems(&*Edit("starterBundle").items, {});
    VardixGames::IAP::IAP::onPurchaseSuccess.Fire(
        {"starterBundle", "product_starterBundle", "t1", "", "", 0});
    driver.StepFrame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"RemoveAdsSection:removeAds", "ProSection:proBundle",
                                                 "BundlesSection:superBundle", "BundlesSection:megaBundle",
                                                 "GoldSection:gold1", "GoldSection:gold2"}));
    EXPECT_EQ(driver.TextOf(std::string("Panels/FrontCanvas/BankPanel/TopBar/Coins/Count")), Thousands(2000));
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    const auto* items = Tav::ShowArg<GoodsReceivingPanel::Items>(RecordingPanel::shows[0], 0);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->size(), 5u);
    EXPECT_EQ(*Tav::ShowArg<bool>(RecordingPanel::shows[0], 1), true);

    UI::GoodsReceivingPanel.Close();
    driver.StepFrames(2);
    Profile::payments->AddPurchase("removeAds");
    VardixGames::IAP::IAP::onPurchaseSuccess.Fire({"removeAds", "product_removeAds", "t2", "", "", 0});
    driver.StepFrame();
    EXPECT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_EQ(Shown().front(), "ProSection:proBundle");
}

TEST_F(BankPanelTest, AClosedBankNoLongerHearsPurchases) {
    Cfg::piggyBank->minLevel = 1;
    Show();
    UI::BankPanel.Close();
    driver.StepFrames(2);
    EXPECT_FALSE(VardixGames::IAP::IAP::onPurchaseSuccess.HasListeners());
    VardixGames::IAP::IAP::onPurchaseSuccess.Fire({"piggyBank", "product_piggyBank", "t1", "", "", 0});
    driver.StepFrame();
    EXPECT_TRUE(RecordingPanel::shows.empty());
}

TEST_F(BankPanelTest, ReturnGoesToTheMainMenuOrBackToTheLevel) {
    Show();
    EXPECT_NE(driver.Find("Panels/FrontCanvas/BankPanel/BottomMenu"), nullptr);
    ASSERT_TRUE(driver.Tap("Panels/FrontCanvas/BankPanel/TopBar/ReturnButton"));
    driver.StepFrames(2);
    EXPECT_FALSE(UI::BankPanel.isShow);
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 1u);

    UI::MainMenuPanel.Close();
    UI::LevelPanel.Show();
    driver.StepFrame();
    Show();
    EXPECT_EQ(driver.Find("Panels/FrontCanvas/BankPanel/BottomMenu"), nullptr);
    ASSERT_TRUE(driver.Tap("Panels/FrontCanvas/BankPanel/TopBar/ReturnButton"));
    driver.StepFrames(2);
    EXPECT_FALSE(UI::BankPanel.isShow);
    EXPECT_TRUE(UI::LevelPanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
}

}  // namespace
}  // namespace Game::Testing
