// The wheel's button in the main menu: the spins left and a turning wheel, the countdown once the
// day's spins are used, hidden below the wheel's level.

#include "scripts/ui/wheel/WheelBtn.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "scripts/ui/wheel/SpinningWheelPanel.h"
#include "tests/scripts/ui/wheel/WheelScene.h"

namespace Game::Testing {
namespace {

class WheelBtnTest : public WheelSceneTest {
protected:
    // Puts the button straight on the test screen, without the main menu, and steps one frame so
    // that it is read after its first update. Tests that need another clock, level or sector list
    // set it before calling this.
    WheelBtn* Build() {
        WheelBtn* button = WheelBtn::Build(*screen);
        driver.StepFrame();
        return button;
    }
};

TEST_F(WheelBtnTest, CountsTheSpinsLeftWhileItsWheelTurnsAndOpensTheWheel) {
    WheelBtn* button = Build();
    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(driver.TextOf("TestScreen/WheelBtn/Counter"), "6");
    EXPECT_EQ(driver.Find("TestScreen/WheelBtn/Locked"), nullptr);
    // Turning lowers the Z angle, so after one second the value has to be more than 10 below this
    // one.
    const float before = button->wheel.Get()->LocalRotationZ();
    Pass(1);
    EXPECT_LT(button->wheel.Get()->LocalRotationZ(), before - 10);

    // The spin goes through the profile, not the panel, and the counter has to follow from 6 to 5
    // without a frame stepped in between. Sector 0 is the certain result because the other
    // sector's weight is 0.
    ASSERT_EQ(Profile::wheel->Spin(), 0);
    EXPECT_EQ(driver.TextOf("TestScreen/WheelBtn/Counter"), "5");
    ASSERT_TRUE(driver.Tap("TestScreen/WheelBtn/Button"));
    EXPECT_TRUE(UI::WheelPanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 1u);
}

TEST_F(WheelBtnTest, OnceTheDaysSpinsAreUsedItCountsDownToTheNextDay) {
    // One hour before midnight UTC. The frame stepped in Build() already takes a little of that
    // hour, so the timer reads 59:59 and not a full hour.
    driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 1, 23, 0, 0, Engine::DateTimeKind::Utc));
    WheelBtn* button = Build();
    while (Profile::wheel->HasSpins())
        ASSERT_EQ(Profile::wheel->Spin(), 0);
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(driver.Find("TestScreen/WheelBtn/Counter"), nullptr);
    EXPECT_EQ(driver.TextOf("TestScreen/WheelBtn/Locked/TimerPill/Timer"), "59:59");
    const float still = button->wheel.Get()->LocalRotationZ();
    Pass(1);
    EXPECT_EQ(button->wheel.Get()->LocalRotationZ(), still);

    // The game clock moved past midnight; the countdown sees it at its next second.
    Profile::events->data->clockSpan.value = Engine::TimeSpan::FromHours(1);
    // The clock stood at about 23:00:01, so the one-hour shift puts it just past midnight. 1.5
    // seconds is enough to include one tick of the countdown, which brings back all six spins.
    Pass(1.5);
    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(driver.TextOf("TestScreen/WheelBtn/Counter"), "6");
}

TEST_F(WheelBtnTest, HiddenBelowTheWheelsLevelOrWithoutSectors) {
    SetLevel(3);
    Build();
    EXPECT_EQ(driver.Find("WheelBtn"), nullptr);
    // Find() does not return the hidden button but FindAny() does. The first button is removed,
    // and a frame stepped, so that the second check concerns only the new one, built at a
    // sufficient level but without sectors.
    Engine::Scene::Destroy(driver.FindAny("WheelBtn"));
    driver.StepFrame();
    SetLevel(4);
    SetSlots({});
    Build();
    EXPECT_EQ(driver.Find("WheelBtn"), nullptr);
}

TEST_F(WheelBtnTest, FromTheMenusButtonAFreeSpinReachesTheMenusCoinsCounter) {
    Cfg::starsGift.emplace();
    Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                       Engine::Resources::Builder(&MainMenuPanel::Build));
    UI::MainMenuPanel.Show();
    driver.StepFrame();
    const std::string menu = "Panels/FrontCanvas/MainMenuPanel/";
    ASSERT_TRUE(driver.Tap(menu + "FeatureButtons/WheelBtn/Button"));
    ASSERT_TRUE(UI::WheelPanel.isShow);
    ASSERT_TRUE(driver.Tap(InWheel("FreeButton")));
    // The menu's counter still shows the 500 from before the spin; it moves to 600 only after the
    // items-received panel has presented the 100 coins.
    EXPECT_EQ(driver.TextOf(menu + "Hud/Counter_coins/Amount"), "500");
    Pass(SpinningWheelPanel::SpinSeconds + 0.1);
    ASSERT_TRUE(UI::GoodsReceivingPanel.isShow);
    ASSERT_TRUE(driver.StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 600));
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf(menu + "Hud/Counter_coins/Amount"), "600");
    EXPECT_EQ(driver.TextOf(menu + "FeatureButtons/WheelBtn/Counter"), "5");
}

}  // namespace
}  // namespace Game::Testing
