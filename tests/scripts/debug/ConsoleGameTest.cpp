// The console in the running game: the settings header and a long hold on the level number open
// it only while the profile's debug flag is on.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "libs/admin/Admin.h"
#include "libs/lang/LangText.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace Game {
namespace {

using VardixGames::Admin::Admin;

class ConsoleGameTest : public ::testing::Test {
protected:
    ConsoleGameTest() : game(folder.StoreFile()) {
        // A player past the first levels, who starts in the main menu.
        game.Boot();
        EXPECT_TRUE(game.StepUntilStarted());
        Profile::levels->data->currentLevel = 5;
        Profile::levels->SaveLocal();
        game.Boot();
        EXPECT_TRUE(game.StepUntilStarted());
        game.Driver().StepFrames(2);
    }

    TestSupport::FrameDriver& Driver() { return game.Driver(); }

    // The settings from the HUD, then a tap on their header.
    bool TapSettingsHeader() {
        if (!Driver().Tap("SettingsButton"))
            return false;
        // Gives the settings panel time to open before its header is tapped.
        Driver().StepSeconds(0.5);
        return Driver().Tap("Panels/FrontCanvas/SettingsPanel/Window/Header");
    }

    void CloseSettings() {
        UI::SettingsPanel.Close();
        Driver().StepSeconds(0.5);
    }

    void HoldLevelNumber() {
        const auto centre =
            TestSupport::FrameDriver::ScreenCentreOf(LevelPanel::instance->levelText->Object());
        Driver().PointerMove(centre);
        Driver().PointerDown(centre);
        // A fixed time that must stay above the panel's adminHoldTime. If that grew past 3.2 s,
        // the test with debug on would fail, and the one with debug off would pass without showing
        // anything.
        Driver().StepSeconds(3.2);
        Driver().PointerUp(centre);
        Driver().StepFrame();
    }

    // Both must agree: the console's own flag and its panel in the scene.
    bool ConsoleShown() { return Admin::IsOpen() && Driver().Find("AdminPanel") != nullptr; }

    // Declared before the game, which takes its store file from the folder; members are built in
    // this order and destroyed in reverse, so the folder also outlives the game.
    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
};

TEST_F(ConsoleGameTest, WithDebugOffTheHeaderAndALongTapDoNothing) {
    // The test rests on a new profile having the flag off, so that is checked first.
    ASSERT_FALSE(Profile::settings->data->debug);
    ASSERT_TRUE(TapSettingsHeader());
    Driver().StepFrame();
    EXPECT_FALSE(ConsoleShown());
    CloseSettings();

    ASSERT_TRUE(LevelController::TryPlayLevel(5));
    UI::MainMenuPanel.Close();
    // HoldLevelNumber uses LevelPanel::instance without a check, so the wait covers the instance
    // as well as the shown panel.
    ASSERT_TRUE(Driver().StepUntil([] { return UI::LevelPanel.isShow && LevelPanel::instance; }));
    Driver().StepSeconds(1);
    HoldLevelNumber();
    EXPECT_FALSE(ConsoleShown());
}

TEST_F(ConsoleGameTest, WithDebugOnBothWaysOpenTheConsole) {
    // This flips the flag rather than setting it, so it turns debug on only because the profile
    // starts with it off.
    Profile::settings->ToggleDebug();
    ASSERT_TRUE(TapSettingsHeader());
    Driver().StepFrame();
    ASSERT_TRUE(ConsoleShown());
    // Closed here so that the last check can be met only by the long hold, not by a console left
    // open from the header.
    ASSERT_TRUE(Driver().Tap("AdminPanel/TopBar/ExitButton"));
    EXPECT_FALSE(ConsoleShown());
    CloseSettings();

    ASSERT_TRUE(LevelController::TryPlayLevel(5));
    UI::MainMenuPanel.Close();
    ASSERT_TRUE(Driver().StepUntil([] { return UI::LevelPanel.isShow && LevelPanel::instance; }));
    Driver().StepSeconds(1);
    HoldLevelNumber();
    EXPECT_TRUE(ConsoleShown());
}

}  // namespace
}  // namespace Game
