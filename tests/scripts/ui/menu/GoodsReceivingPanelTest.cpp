#include "scripts/ui/menu/GoodsReceivingPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "libs/core/StringUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "tests/scripts/ui/menu/MenuScene.h"

namespace Game::Testing {
namespace {

using Items = GoodsReceivingPanel::Items;

std::string Delimited(int amount) {
    return VardixGames::Core::StringUtils::ToDelimiterString(amount);
}

Items Make(std::initializer_list<std::pair<const char*, int>> entries) {
    Items items;
    for (const auto& [id, amount] : entries)
        items[id] = amount;
    return items;
}

// The HUD on a test screen (counters for lives and coins only) and the panel built for real.
class GoodsReceivingPanelTest : public MenuSceneTest {
protected:
    GoodsReceivingPanelTest() {
        GoodsReceivingPanel::Install();
        HudBehaviour::Build(screen, false);
        driver.StepFrame();
    }
    ~GoodsReceivingPanelTest() override { ProfilePiggyBank::showBoughtCoins = {}; }

    // Credits the goods, as every caller does before showing them, and shows them.
    void Receive(const Items& items, bool removeCountBefore = true) {
        for (const auto& [id, amount] : items)
            Profile::items->AccrueItem(id, amount, BalanceChangeSource::Named("test"));
        GoodsReceivingPanel::Show(items, Engine::Action([this] { ++closedCalls; }), removeCountBefore);
    }

    static bool Shown() { return UI::GoodsReceivingPanel.isShow; }
    std::string CoinsCounter() { return driver.TextOf("TestScreen/Hud/Counter_coins/Amount"); }
    bool CoinsLifted() {
        const auto* canvas = driver.Find("Counter_coins")->GetComponent<Engine::Canvas>();
        return canvas && !canvas->IsDestroyed();
    }
    // The item on show: its amount text ("" when hidden) and which icons show.
    std::string Count() { return driver.Find("Count") ? driver.TextOf("Count") : ""; }
    std::vector<std::string> Icons() {
        std::vector<std::string> shown;
        for (const char* id : {"coins", "wild", "hammer", "finder", "randomizer", "removeAds"})
            if (driver.Find(std::string("Icon_") + id))
                shown.emplace_back(id);
        return shown;
    }
    // Steps on to `seconds` after the show.
    void At(double seconds) { driver.StepSeconds(seconds - elapsed), elapsed = seconds; }

    int closedCalls = 0;
    double elapsed = 0;
};

TEST_F(GoodsReceivingPanelTest, AnItemWithACounterFliesAndCountsUpTheOtherWaitsInTheMiddle) {
    Receive(Make({{"coins", 500}, {"hammer", 1}}));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Plays("starProgress"), 1u);
    EXPECT_EQ(Count(), "\u00D7500");
    EXPECT_EQ(Icons(), std::vector<std::string>{"coins"});
    EXPECT_EQ(CoinsCounter(), "500");  // the total before the goods
    EXPECT_TRUE(CoinsLifted());

    At(0.95);
    EXPECT_EQ(Plays("starFly"), 0u);
    At(1.05);
    EXPECT_EQ(Plays("starFly"), 1u);
    At(2.45);
    EXPECT_EQ(CoinsCounter(), "500");
    At(2.6);
    EXPECT_NE(CoinsCounter(), "500");
    At(3.9);
    EXPECT_EQ(CoinsCounter(), Delimited(1000));
    EXPECT_EQ(Count(), "\u00D7500");
    EXPECT_TRUE(CoinsLifted());

    At(4.0);
    EXPECT_FALSE(CoinsLifted());
    EXPECT_EQ(Count(),
              "\u00D7"
              "1");
    EXPECT_EQ(Icons(), std::vector<std::string>{"hammer"});
    At(5.6);
    EXPECT_TRUE(Shown());
    At(5.75);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(CoinsCounter(), Delimited(1000));
    EXPECT_EQ(Plays("starFly"), 1u);
}

TEST_F(GoodsReceivingPanelTest, RemovingAdsShowsItsIconWithoutAnAmount) {
    Receive(Make({{"removeAds", 1}}));
    EXPECT_EQ(Count(), "");
    EXPECT_EQ(Icons(), std::vector<std::string>{"removeAds"});
    At(1.75);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closedCalls, 1);
}

TEST_F(GoodsReceivingPanelTest, AnUnknownItemShowsItsAmountWithoutAnIcon) {
    Receive(Make({{"gold_spin", 3}}));
    EXPECT_EQ(Count(),
              "\u00D7"
              "3");
    EXPECT_TRUE(Icons().empty());
}

TEST_F(GoodsReceivingPanelTest, NoGoodsCloseAtOnceAndTheCallbackRunsOnTheNextTick) {
    const int tweensBefore = Engine::Tweens::ActiveCount();
    Receive({});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closedCalls, 0);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), tweensBefore);  // no opening animation
    driver.StepFrame();
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(driver.Find("GoodsReceivingPanel"), nullptr);
}

TEST_F(GoodsReceivingPanelTest, WithoutRemovingTheCountTheCounterStillCountsUpFromBefore) {
    Receive(Make({{"coins", 500}}), false);
    EXPECT_EQ(CoinsCounter(), Delimited(1000));
    At(2.55);
    EXPECT_EQ(CoinsCounter(), "550");
    At(4.0);
    EXPECT_EQ(CoinsCounter(), Delimited(1000));
    EXPECT_FALSE(Shown());
}

TEST_F(GoodsReceivingPanelTest, ItemsShowInTheCallersOrderAndTheCallersMapIsKept) {
    const Items items = Make({{"wild", 2}, {"finder", 4}, {"randomizer", 3}});
    Receive(items);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 400 && Shown(); ++frame) {
        if (seen.empty() || seen.back() != Count())
            seen.push_back(Count());
        driver.StepFrame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"\u00D7"
                                              "2",
                                              "\u00D7"
                                              "4",
                                              "\u00D7"
                                              "3"}));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.at("finder"), 4);
}

TEST_F(GoodsReceivingPanelTest, ClosedFromOutsideMidFlightItCallsNothingMore) {
    Receive(Make({{"coins", 500}, {"hammer", 1}}));
    At(1.5);
    UI::GoodsReceivingPanel.Close();
    At(6);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(Plays("starFly"), 1u);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(GoodsReceivingPanelTest, APiggyBankPurchaseShowsTheCoinsBought) {
    Scheme::PiggyBankData& piggy = Cfg::piggyBank.emplace();
    piggy.minLevel = 1;
    piggy.coinsPerLevel = 50;
    piggy.startCoins = 300;
    piggy.maxCoins = 500;
    piggy.buyFromCoins = 300;
    Profile::piggyBank->UpdateLevel();
    const int coins = Profile::piggyBank->GetCoins();
    ASSERT_GT(coins, 0);
    Profile::piggyBank->Buy();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Count(), "\u00D7" + std::to_string(coins));
    EXPECT_EQ(CoinsCounter(), "500");
    At(4.0);
    EXPECT_EQ(CoinsCounter(), Delimited(500 + coins));
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Game::Testing
