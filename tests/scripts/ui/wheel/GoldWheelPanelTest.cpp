// The gold wheel on screen: it spins by itself while gold spins are held, pays its sectors' first
// amounts, closes once idle without a spin unless the daily wheel's gold sector opened it, and
// locks its buy button for a second after a tap.

#include "scripts/ui/wheel/GoldWheelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/wheel/WheelScene.h"
#include "tests/support/LogCapture.h"

namespace Game::Testing {
namespace {

class GoldWheelPanelTest : public WheelSceneTest {
protected:
    void Hold(std::int32_t spins) {
        Profile::items->AccrueItem(ProfileItems::GoldSpin, spins, BalanceChangeSource::Named("test"));
        changes.clear();
    }
    // One spin from its start to the wheel idle again: the turn, the pause and the prize shown.
    static constexpr double SpinCycleSeconds =
        GoldWheelPanel::SpinSeconds + GoldWheelPanel::RewardDelaySeconds + GoldWheelPanel::PrizeShownSeconds;
};

TEST_F(GoldWheelPanelTest, ThreeHeldSpinsSpinThreeTimesPayingTheFirstAmountsAndThenClose) {
    Hold(3);
    ASSERT_TRUE(GoldWheelPanel::NeedToShow());
    GoldWheelPanel::Show(false);
    driver.StepFrame();
    EXPECT_EQ(GoldState(), WheelState::Spining);
    EXPECT_EQ(Count(ProfileItems::GoldSpin), 2);

    for (int spin = 1; spin < 3; ++spin) {
        Pass(SpinCycleSeconds);
        EXPECT_TRUE(UI::GoldWheelPanel.isShow) << spin;
        EXPECT_EQ(Count(ProfileItems::GoldSpin), 2 - spin) << spin;
    }
    ASSERT_TRUE(driver.StepUntil([] { return !UI::GoldWheelPanel.isShow; }, 60 * 15));
    EXPECT_EQ(Count("wild"), 9);
    const std::vector<std::string> spin{"gold_spin -1 /spin_gold_wheel", "wild +3 iap/spin_gold_wheel"};
    std::vector<std::string> threeSpins;
    for (int i = 0; i < 3; ++i)
        threeSpins.insert(threeSpins.end(), spin.begin(), spin.end());
    EXPECT_EQ(changes, threeSpins);
    EXPECT_EQ(Plays("wheelSpin"), 3u);
    EXPECT_EQ(Plays("wheelPrize"), 3u);
    EXPECT_FALSE(GoldWheelPanel::NeedToShow());
}

TEST_F(GoldWheelPanelTest, OpenedByTheGoldSectorWithoutASpinItStaysUntilABoughtSpinHasBeenSpun) {
    GoldWheelPanel::Show(true);
    Pass(6);
    ASSERT_TRUE(UI::GoldWheelPanel.isShow);
    EXPECT_EQ(GoldState(), WheelState::Idle);
    ASSERT_TRUE(driver.Tap(InGoldWheel("BuySpinButton")));
    // The store's grant arrives as an item change.
    Hold(1);
    EXPECT_EQ(GoldState(), WheelState::Spining);
    Pass(SpinCycleSeconds + 0.5);
    EXPECT_FALSE(UI::GoldWheelPanel.isShow);
}

TEST_F(GoldWheelPanelTest, OpenedByTheGoldSectorAndClosedByThePlayerWithoutBuying) {
    GoldWheelPanel::Show(true);
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(InGoldWheel("CloseButton")));
    EXPECT_FALSE(UI::GoldWheelPanel.isShow);
}

TEST_F(GoldWheelPanelTest, ASecondBuyTapWithinASecondIsIgnored) {
    GoldWheelPanel::Show(true);
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(InGoldWheel("BuySpinButton")));
    ASSERT_TRUE(driver.Tap(InGoldWheel("BuySpinButton")));
    EXPECT_EQ(Plays("tapBtn"), 1u);
    Pass(1);
    ASSERT_TRUE(driver.Tap(InGoldWheel("BuySpinButton")));
    EXPECT_EQ(Plays("tapBtn"), 2u);
}

TEST_F(GoldWheelPanelTest, WithoutSectorsTheGoldWheelIsNeverShownAndItsSpinsStayHeld) {
    SetExtra({});
    Hold(2);
    EXPECT_FALSE(GoldWheelPanel::NeedToShow());
    TestSupport::LogCapture log;
    GoldWheelPanel::Show(true);
    driver.StepFrame();
    EXPECT_FALSE(UI::GoldWheelPanel.isShow);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(Count(ProfileItems::GoldSpin), 2);
}

TEST_F(GoldWheelPanelTest, AGoldWheelNoSectorCanWinKeepsItsSpins) {
    SetExtra({Sector("coins", {1000}, {0})});
    Hold(1);
    GoldWheelPanel::Show(false);
    driver.StepFrame();
    EXPECT_EQ(GoldState(), WheelState::Idle);
    EXPECT_EQ(Count(ProfileItems::GoldSpin), 1);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace Game::Testing
