// The daily gift as a player meets it: the menu button's badge, the panel's cells, a free gift
// collected and gifts paid for by watching an ad.

#include "scripts/ui/menu/DailyGiftPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/DailyGiftProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/DailyGiftData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/DailyGiftButton.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "sdk/ads/Ads.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

using State = DailyGiftBehaviour::State;

Scheme::GiftData Gift(const char* item, std::int32_t amount, bool free) {
    return {std::string(item), amount, free};
}

class DailyGiftPanelTest : public MenuSceneTest {
protected:
    DailyGiftPanelTest() {
        Scheme::DailyGiftData& config = Cfg::dailyGift.emplace();
        config.freeGiftRenewalSeconds = 3600;
        config.rewardedGiftRenewalSeconds = 86400;
        // One free gift and three paid for by an ad. The ad gifts open one after another, so at
        // the start just the first of them can be taken.
        config.gifts = std::vector<Scheme::GiftData>{Gift("coins", 50, true), Gift("coins", 100, false),
                                                     Gift("hammer", 1, false), Gift("coins", 150, false)};
        // The panels are registered before the button that opens one of them is built.
        DailyGiftPanel::Register();
        GoodsReceivingPanel::Install();
        HudBehaviour::Build(screen, false);
        DailyGiftButton::Build(screen, {0, 0});
        TestSupport::TestAds::Start();
        driver.StepSeconds(0.3);
    }

    std::string Badge() { return driver.TextOf("TestScreen/DailyGiftButton/Badge/Count"); }
    static std::string InPanel(const std::string& path) {
        return "Panels/FrontCanvas/DailyGiftPanel/Window/" + path;
    }
    // Dereferences the behaviour, so it may be called only after the panel has been opened;
    // States() depends on it too.
    DailyGiftPanel& Panel() { return static_cast<DailyGiftPanel&>(*UI::DailyGiftPanel.behaviour.Get()); }
    std::vector<State> States() {
        std::vector<State> states;
        for (const auto& cell : Panel().gifts)
            states.push_back(cell->Current());
        return states;
    }
    void Open() {
        ASSERT_TRUE(driver.Tap("DailyGiftButton"));
        driver.StepSeconds(0.5);
        ASSERT_TRUE(UI::DailyGiftPanel.isShow);
    }
    // Taps a cell's button and lets the goods panel present the gift and close.
    void TapCell(int cell, const char* button) {
        ASSERT_TRUE(driver.Tap(InPanel("Gift" + std::to_string(cell) + "/" + button)));
        driver.StepSeconds(1.0);
    }
    void FinishGoods() {
        // Nothing is tapped here: the goods panel closes by itself, and the test just steps until
        // it has.
        driver.StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 900);
    }
    static std::int32_t Coins() { return Profile::items->GetCount(ProfileItems::Coins); }
    // A watched ad uses the script's defaults; an unwatched one ends without a reward. The script
    // stays in force for later ads, so a test may set it once for several gifts.
    static void ScriptAd(bool watched) {
        Sdk::AdUnitScript script;
        if (!watched)
            script.rewardOrder = Sdk::RewardOrder::NoReward;
        Sdk::SimulatedAdNetwork::Shared().ScriptUnit(TestSupport::TestAds::RewardedUnit, script);
    }
};

TEST_F(DailyGiftPanelTest, TheFreeGiftIsCollectedOnceAndItsCellCountsDownToTheNextOne) {
    EXPECT_EQ(Badge(), "4");
    Open();
    EXPECT_EQ(States(), (std::vector<State>{State::Collect, State::Rewarded, State::Locked, State::Locked}));
    EXPECT_EQ(driver.Find(InPanel("Series")), nullptr);

    const std::int32_t before = Coins();
    TapCell(0, "CollectButton");
    // The coins are there while the goods panel is still showing them, so the payment does not
    // wait for the presentation.
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);
    EXPECT_EQ(Badge(), "3");
    EXPECT_EQ(States()[0], State::Timer);
    FinishGoods();
    // Of the 3600 s, about three have gone by while the gift was presented. A change to the length
    // of that presentation changes this text.
    EXPECT_EQ(driver.TextOf(InPanel("Gift0/Timer")), "59m 57s");

    // Half-second frames bring the hour down to about 7200 steps.
    driver.SetFrameTime(0.5);
    Pass(3600);
    EXPECT_EQ(States()[0], State::Collect);
    EXPECT_EQ(Badge(), "4");
    // The renewed gift is ready but not paid until it is collected again.
    EXPECT_EQ(Coins(), before + 50);
}

// The title shrinks to its box, so a long one (the Russian) stays clear of the close button.
TEST_F(DailyGiftPanelTest, TheTitleLeavesRoomBeforeTheCloseButton) {
    Open();
    Engine::GameObject* title = driver.Find(InPanel("Header/Title"));
    Engine::GameObject* close = driver.Find(InPanel("CloseButton"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(close, nullptr);
    const auto titleCorners = title->Transform().WorldCorners();
    const auto closeCorners = close->Transform().WorldCorners();
    const float closeWidth = closeCorners[2].x - closeCorners[1].x;
    // The gap runs from the title's right edge to the button's left edge and is measured against
    // the button's width, so it does not depend on the canvas scale: a button 100 wide needs at
    // least 20.
    EXPECT_GE(closeCorners[1].x - titleCorners[2].x, closeWidth / 5);
}

TEST_F(DailyGiftPanelTest, AWatchedAdPaysTheNextGiftOnceAndStartsTheSeriesCountdown) {
    Open();
    const std::int32_t before = Coins();
    ScriptAd(false);
    TapCell(1, "RewardedButton");
    EXPECT_EQ(Coins(), before);
    // An ad without a reward leaves the cell as it was, so the same gift can be tried again.
    EXPECT_EQ(States()[1], State::Rewarded);

    // The gate waits a moment after an ad before it shows the next.
    driver.StepSeconds(4.0);
    ScriptAd(true);
    TapCell(1, "RewardedButton");
    EXPECT_EQ(Coins(), before + 100);
    FinishGoods();
    // Paying the first ad gift opens the next one and leaves the free gift alone. The badge then
    // counts the free gift and the two unpaid ad gifts, 3 in all.
    EXPECT_EQ(States(), (std::vector<State>{State::Collect, State::Done, State::Rewarded, State::Locked}));
    EXPECT_EQ(Badge(), "3");
    ASSERT_NE(driver.Find(InPanel("Series")), nullptr);
    // A few seconds of the 86400 have passed, so the day already reads 23h 59m. The series timer
    // is absent until the first ad gift is paid, as the test of the free gift shows.
    EXPECT_EQ(driver.TextOf(InPanel("Series/SeriesTimer")), "23h 59m");

    driver.StepSeconds(4.0);
    TapCell(2, "RewardedButton");
    FinishGoods();
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::BoosterHammer), 1);
    EXPECT_EQ(States(), (std::vector<State>{State::Collect, State::Done, State::Done, State::Rewarded}));
}

TEST_F(DailyGiftPanelTest, AnAdThatEndsAfterThePanelClosedStillPaysOnce) {
    Open();
    const std::int32_t before = Coins();
    ScriptAd(true);
    ASSERT_TRUE(driver.Tap(InPanel("Gift1/RewardedButton")));
    // No frame runs between the tap and the close, so the reward arrives with the panel gone.
    // Payment, counter and badge must therefore not depend on the panel being open.
    UI::DailyGiftPanel.Close();
    driver.StepSeconds(2.0);
    EXPECT_FALSE(UI::DailyGiftPanel.isShow);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Profile::dailyGift->data->rewardedGiftsCounter, 1);
    EXPECT_EQ(Badge(), "3");
}

}  // namespace
}  // namespace Game::Testing
