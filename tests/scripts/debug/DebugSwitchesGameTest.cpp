// The debug switches in the whole game: the main menu's hidden corner that flips debug mode, and
// the log console that the statistics' "showDebugPanel" switch shows for one run.

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "scripts/debug/DebugActivatorBehaviour.h"
#include "scripts/debug/LogConsole.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/VardixStats.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace Game {
namespace {

constexpr const char* kActivator = "Panels/FrontCanvas/MainMenuPanel/DebugActivator";
constexpr const char* kConsole = "DebugConsole/LogConsole/View";

// A player past the first levels, in the main menu with its popups closed.
class DebugSwitchesGameTest : public ::testing::Test {
protected:
    DebugSwitchesGameTest() : game(folder.StoreFile()) {
        Boot();
        Profile::levels->data->currentLevel = 12;
        Profile::levels->SaveLocal();
        Boot();
        EXPECT_TRUE(game.CloseMenuPopups());
    }

    void Boot() {
        game.Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        driver().StepFrames(3);
    }

    TestSupport::FrameDriver& driver() { return game.Driver(); }

    // Presses the hidden corner, lets `seconds` pass in one frame and releases it.
    void Hold(double seconds) {
        Engine::GameObject* area = driver().Find(kActivator);
        ASSERT_NE(area, nullptr);
        const Engine::Vector2 corner = TestSupport::FrameDriver::ScreenCentreOf(*area);
        driver().PointerDown(corner);
        driver().StepFrame();
        driver().SetFrameTime(seconds);
        driver().PointerUp(corner);
        driver().StepFrame();
        driver().SetFrameTime(1.0 / 60);
    }

    static bool Debug() { return Profile::settings->data->debug; }

    // What the "Debug panel" switch of the console does.
    static void FlipDebugPanel() {
        VardixStats::SetShowDebugPanel(!VardixStats::ShowDebugPanel());
        Profile::settings->onToggleDebug.Fire();
    }

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
};

TEST_F(DebugSwitchesGameTest, AHoldExactlyAtTheSettingDoesNothingALongerOneFlipsDebug) {
    auto* activator = driver().Find(kActivator)->GetComponent<DebugActivatorBehaviour>();
    ASSERT_EQ(activator->debugHoldSeconds, 5);
    // Nothing of the menu lies over the corner.
    EXPECT_EQ(Engine::EventSystem::Raycast(TestSupport::FrameDriver::ScreenCentreOf(activator->Object())),
              &activator->Object());

    struct Case {
        double seconds;
        bool debugAfter;
    };
    for (const Case& hold : {Case{5.0, false}, Case{5.25, true}, Case{1.0, true}, Case{5.25, false}}) {
        Hold(hold.seconds);
        EXPECT_EQ(Debug(), hold.debugAfter) << "after a hold of " << hold.seconds << " s";
    }

    activator->debugHoldSeconds = 1;
    Hold(1.25);
    EXPECT_TRUE(Debug());
    // The flag is saved: a restart keeps it.
    Boot();
    EXPECT_TRUE(Debug());
}

TEST_F(DebugSwitchesGameTest, TheHoldIsTimedByTheLocalClock) {
    Engine::GameObject* area = driver().Find(kActivator);
    ASSERT_NE(area, nullptr);
    const Engine::Vector2 corner = TestSupport::FrameDriver::ScreenCentreOf(*area);
    driver().PointerDown(corner);
    driver().StepFrame();
    // The device's clock is set an hour back during a short press.
    driver().Clock().SetUtcNow(driver().Clock().UtcNow() - Engine::TimeSpan::FromHours(1));
    driver().PointerUp(corner);
    driver().StepFrame();
    EXPECT_FALSE(Debug());

    driver().PointerDown(corner);
    driver().StepFrame();
    driver().Clock().SetUtcNow(driver().Clock().UtcNow() + Engine::TimeSpan::FromMinutes(1));
    driver().PointerUp(corner);
    driver().StepFrame();
    EXPECT_TRUE(Debug());
}

TEST_F(DebugSwitchesGameTest, TheDebugPanelSwitchShowsTheLogConsoleUntilARestart) {
    EXPECT_EQ(driver().Find(kConsole), nullptr);
    FlipDebugPanel();
    driver().StepFrame();
    ASSERT_NE(driver().Find(kConsole), nullptr);
    Engine::Log::Message("a line for the tester");
    Engine::Log::Warning("a warning for the tester");
    driver().StepFrame();
    const std::string shown = driver().TextOf(kConsole);
    EXPECT_NE(shown.find("a line for the tester\nWarning: a warning for the tester"), std::string::npos)
        << shown;

    // A profile wipe makes new settings; their signal still reaches the console.
    Profile::Reset();
    driver().StepFrame();
    FlipDebugPanel();
    driver().StepFrame();
    EXPECT_EQ(driver().Find(kConsole), nullptr);
    FlipDebugPanel();
    driver().StepFrame();
    EXPECT_NE(driver().Find(kConsole), nullptr);

    Boot();
    EXPECT_EQ(Engine::KeyValueStore::GetInt("showDebugPanel"), 1);
    EXPECT_FALSE(VardixStats::ShowDebugPanel());
    EXPECT_EQ(driver().Find(kConsole), nullptr);
    // Toggling debug mode re-applies the switch, still off for this run.
    Profile::settings->ToggleDebug();
    driver().StepFrame();
    EXPECT_EQ(driver().Find(kConsole), nullptr);
    FlipDebugPanel();
    driver().StepFrame();
    EXPECT_NE(driver().Find(kConsole), nullptr);
}

TEST(LogConsoleTest, KeepsTheNewestLinesWhileHidden) {
    TestSupport::FrameDriver driver;
    LogConsole* console = LogConsole::Build(nullptr);
    for (std::size_t i = 0; i <= LogConsole::kShownLines; ++i)
        Engine::Log::Message("line " + std::to_string(i));
    Engine::Log::Error("last");
    const std::string text = console->Text();
    EXPECT_EQ(text.substr(0, text.find('\n')), "line 2");
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "Error: last");
    EXPECT_FALSE(console->View().ActiveSelf());
}

}  // namespace
}  // namespace Game
