/*
 * Checks that the console, the log and its popups are reached through DevTools::entry, by making
 * the calls with the entry in place and with it emptied. The state under test is static and shared
 * by DevTools, Admin and Logs; tests overwrite it without restoring it, so each one depends on the
 * tools being installed again before it starts. The fixture's counters show how often the
 * console's factory and an opener's hide action ran.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "libs/admin/Admin.h"
#include "libs/admin/Logs.h"
#include "scripts/core/DevTools.h"
#include "scripts/debug/DebugTools.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/VardixStats.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

using VardixGames::Admin::Admin;

using VardixGames::Admin::Logs;

// Every test starts from the development build's fresh game: tools installed.
class DebugToolsTest : public ::testing::Test {
protected:
    TestSupport::FrameDriver driver;
    int factoryRuns = 0;
    int hides = 0;

    int Popups() const {
        Engine::GameObject* root = driver.FindAny("Logs/DebugLoggerContainer/Root");
        int shown = 0;
        // A missing root counts as no popups, and a child already destroyed but still listed under
        // the root is left out.
        for (int i = 0; root && i < root->ChildCount(); ++i)
            shown += root->Child(i)->IsDestroyed() ? 0 : 1;
        return shown;
    }

    void OpenAndHide() {
        DevTools::OpenConsole(Engine::Action([this] { ++hides; }));
        // Fired by hand in place of closing the console, which is when the opener's action is due.
        Admin::onHide.Fire();
    }
};

TEST_F(DebugToolsTest, WithoutToolsEveryWayInDoesNothing) {
    DevTools::entry = {};
    Admin::cheatsFactory = [this] { ++factoryRuns; };
    DevTools::AddToScene();
    DevTools::StartLogs(true);
    DevTools::PrepareConsole();
    OpenAndHide();
    EXPECT_FALSE(DevTools::IsLogActive());
    EXPECT_FALSE(Logs::isActive);
    EXPECT_EQ(Logs::instance, nullptr);
    EXPECT_EQ(factoryRuns, 0);
    EXPECT_EQ(hides, 0);
}

TEST_F(DebugToolsTest, StartLogsKeepsTheLastHundredLinesOnlyWithDebugOn) {
    // Debug on comes last, so the log is active for the message below.
    for (bool debug : {false, true}) {
        DevTools::StartLogs(debug);
        EXPECT_EQ(DevTools::IsLogActive(), debug);
        EXPECT_EQ(Logs::maxCount, 100);
    }
    Engine::Log::SetEcho(false);
    Engine::Log::Message("kept");
    Engine::Log::SetEcho(true);
    EXPECT_EQ(Logs::GetLog(), "kept\n");
}

TEST_F(DebugToolsTest, TheConsoleRunsItsFactoryOnceAndTellsEachOpenerOfItsHide) {
    DevTools::AddToScene();
    driver.StepFrame();
    EXPECT_NE(Logs::instance, nullptr);
    Admin::cheatsFactory = [this] { ++factoryRuns; };
    OpenAndHide();
    OpenAndHide();
    EXPECT_EQ(factoryRuns, 1);
    // One for each opener. Were the first action still registered at the second hide, it would run
    // again and make this 3.
    EXPECT_EQ(hides, 2);
}

TEST_F(DebugToolsTest, LinesAndPopupsOfTheGameReachTheLogOnlyThroughTheTools) {
    DevTools::AddToScene();
    driver.StepFrame();
    Logs::Init(true, 100);
    DevTools::AddLog("Stat Ex: boom", Engine::LogLevel::Exception);
    DevTools::AddLog("a warning", Engine::LogLevel::Warning);
    EXPECT_EQ(Logs::GetLog(), "Stat Ex: boom\na warning\n");
    // Both lines were recorded, but only the exception raised a popup.
    EXPECT_EQ(Popups(), 1);

    // A statistics warning pops up even with the log inactive, and is not recorded.
    Logs::SetActive(false);
    DevTools::ShowLogPopup("use_hint/level_name:5", Engine::LogLevel::Warning);
    EXPECT_EQ(Popups(), 2);
    EXPECT_EQ(Logs::Messages().size(), 2u);

    DevTools::entry = {};
    // The log is made active again, so that the lines below can be lost only because of the empty
    // entry.
    Logs::SetActive(true);
    DevTools::AddLog("lost", Engine::LogLevel::Exception);
    DevTools::ShowLogPopup("lost too", Engine::LogLevel::Warning);
    EXPECT_EQ(Logs::Messages().size(), 2u);
    EXPECT_EQ(Popups(), 2);
}

// A tester's debug flag, stored by a development build, read by the game players get.
TEST_F(DebugToolsTest, WithoutToolsAStoredDebugFlagReadsOffAndIsKept) {
    TestSupport::TestFolder folder;
    folder.OpenStore();
    Profile::LoadSettings();
    Profile::LoadLocal();
    Profile::settings->ToggleDebug();
    EXPECT_TRUE(Profile::settings->IsDebug());
    EXPECT_TRUE(VardixStats::IsDebug());

    DevTools::entry = {};
    // The loaded profile is the same and its flag is still on; only the tools are gone.
    EXPECT_FALSE(Profile::settings->IsDebug());
    EXPECT_FALSE(VardixStats::IsDebug());

    // Saved while the flag reads off: the stored value must remain true, which the reload shows in
    // data->debug.
    Profile::settings->SaveLocal();
    folder.ReopenStore();
    Profile::LoadSettings();
    EXPECT_TRUE(Profile::settings->data->debug);
    EXPECT_FALSE(Profile::settings->IsDebug());
}

}  // namespace
}  // namespace Game
