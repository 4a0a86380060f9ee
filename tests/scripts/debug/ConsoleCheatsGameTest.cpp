// The cheats as a tester uses them: the game is played at a level past the first ones with the
// debug flag on, the console is opened by holding the level number, and each command is tapped
// or typed into its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Host.h"
#include "engine/os/Clipboard.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/ab/AB.h"
#include "libs/admin/DebugLoggerItem.h"
#include "libs/admin/Logs.h"
#include "libs/json/JsonUtils.h"
#include "scripts/ab/GameTest.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/ExtraGoalResult.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/scripts/debug/ConsoleDriver.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace Game::Testing {
namespace {

using VardixGames::Admin::DebugLoggerItem;
using VardixGames::Admin::Logs;

// A test the player runs in group 0, stopped only by hand.
class HandStoppedTest : public GameTest {
public:
    std::string GetId() const override { return "hand_stopped"; }
    bool StartRequirements() override { return false; }
    bool StopRequirements() override { return false; }
    VardixGames::Core::WeightList<std::int32_t> GetGroups() override { return {}; }
};

class ConsoleCheatsGameTest : public ::testing::Test {
protected:
    ConsoleCheatsGameTest() : game(folder.StoreFile()), console(game.Driver()) {
        game.Boot();
        EXPECT_TRUE(game.StepUntilStarted());
        Profile::levels->data->currentLevel = 5;
        Profile::levels->SaveLocal();
        Profile::settings->data->debug = true;
        Profile::settings->SaveLocal();
        game.Boot();
        EXPECT_TRUE(game.StepUntilStarted());
        driver().StepFrame();
        // From the menu through the pre-level popup into the level.
        EXPECT_TRUE(driver().Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton"));
        EXPECT_TRUE(driver().StepUntil([] { return UI::PrelevelPanel.isShow; }, 30));
        EXPECT_TRUE(driver().Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton"));
        EXPECT_TRUE(WaitForPlay());
        // The start-up's errors of this environment (no billing server) pop up in debug mode.
        console.CloseLogPopups();
    }

    TestSupport::FrameDriver& driver() { return game.Driver(); }

    bool WaitForPlay() {
        return driver().StepUntil([] {
            return UI::LevelPanel.isShow && LevelPanel::instance && LevelPanel::instance->field &&
                   LevelPanel::instance->field->IsLoadedLevel() && LevelController::IsLevelPlaying() &&
                   !LevelController::IsPaused();
        });
    }

    // The console from the level number, with the category open.
    void Open(const std::string& category) {
        console.HoldLevelNumber();
        ASSERT_TRUE(console.IsOpen());
        ASSERT_TRUE(console.ToggleCategory(category));
    }

    std::string HudCoins() {
        Engine::GameObject* counter = driver().Find("Counter_coins");
        return counter ? driver().TextOf(*counter->Find("Amount")) : std::string("no counter");
    }

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    ConsoleDriver console;
};

TEST_F(ConsoleCheatsGameTest, EveryOpeningShowsTheFourteenCategoriesOnceInTheirOrder) {
    const std::vector<std::string> order{
        "Profile",   "Events",         "Items",    "Level",    "AB tests", "StarsGift",  "Daily Gift",
        "Adventure", "Advertisements", "Payments", "Progress", "Stats",    "Piggy bank", "Wheel event"};
    for (int opening = 0; opening < 2; ++opening) {
        console.HoldLevelNumber();
        ASSERT_TRUE(console.IsOpen());
        EXPECT_EQ(console.Categories(), order) << "opening " << opening;
        ASSERT_TRUE(console.ToggleCategory("Level"));
        for (const char* label :
             {"Win 1 star", "Win 2 star", "Win 3 star", "Complete the goal", "Lose the level", "Reset tries"})
            EXPECT_NE(console.Row(label), nullptr) << label;
        ASSERT_TRUE(driver().Tap("AdminPanel/TopBar/ExitButton"));
        driver().StepFrames(2);
    }
}

TEST_F(ConsoleCheatsGameTest, CoinsTypedIntoItemsShowInTheHud) {
    Open("Items");
    ASSERT_TRUE(console.Enter("coins", "500"));
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), 500);
    ASSERT_TRUE(console.Enter("coins", "lots"));
    EXPECT_EQ(console.InputText("coins"), "500") << "a refused value shows the current one again";
    ASSERT_TRUE(driver().Tap("AdminPanel/TopBar/ExitButton"));
    driver().StepFrames(2);
    EXPECT_EQ(HudCoins(), "500");
}

TEST_F(ConsoleCheatsGameTest, ATimeOffsetOfADayMovesTheShownClockADay) {
    Open("Events");
    const std::string before = console.Value("Current time:");
    ASSERT_TRUE(console.Enter("Time offset:", "1d"));
    driver().StepSeconds(1.1);
    const std::string after = console.Value("Current time:");
    // "MM/dd/yyyy HH:mm:ss": the date moved, the time of day hardly.
    EXPECT_NE(after.substr(0, 10), before.substr(0, 10));
    EXPECT_EQ(after.substr(11, 5), before.substr(11, 5));
    ASSERT_TRUE(console.Enter("Time offset:", "soon"));
    EXPECT_EQ(console.InputText("Time offset:"), "1d");
}

TEST_F(ConsoleCheatsGameTest, WinTwoStarsAddsTheSecondThresholdToTheScore) {
    const std::int32_t level = LevelController::LevelData()->level;
    Scheme::GoalData goal;
    goal.scoreRange = std::vector<std::int32_t>{100, 200, 300};
    Cfg::levelGoals->goalsEn->set(std::to_string(level), goal);
    LevelController::AddScore(50);

    Open("Level");
    ASSERT_TRUE(console.TapRow("Win 2 star"));
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_EQ(LevelController::CurrentLevelScore(), 250);
    EXPECT_EQ(Profile::levels->GetLevelStars(level), 2);
}

TEST_F(ConsoleCheatsGameTest, CompletingTheGoalMeetsItAndShowsItsSuccessWhilePlayGoesOn) {
    Scheme::ExtraGoalResult* result = LevelController::ExtraGoalResult();
    ASSERT_TRUE(result && result->goalData) << "the level played has an extra goal";
    // Not met so far: no points yet, or the time already up.
    const bool timed = result->goalData->type == Scheme::ExtraGoalType::Time;
    result->current = timed ? result->goalData->required : 0;
    ASSERT_FALSE(result->IsSuccess());

    Open("Level");
    ASSERT_TRUE(console.TapRow("Complete the goal"));
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_TRUE(LevelPanel::instance->extraGoal->successContainer->ActiveSelf());
    EXPECT_FALSE(LevelPanel::instance->extraGoal->failContainer->ActiveSelf());
    EXPECT_TRUE(LevelController::IsLevelPlaying());
}

TEST_F(ConsoleCheatsGameTest, FillFullMovesThePiggyBanksStartSoItIsFull) {
    Scheme::PiggyBankData& config = *Cfg::piggyBank;
    config.maxCoins = 500;
    config.coinsPerLevel = 30;
    Profile::piggyBank->data->startCoins = 0;
    Profile::levels->data->currentLevel = 40;

    Open("Piggy bank");
    ASSERT_TRUE(console.TapRow("Fill full"));
    EXPECT_EQ(Profile::piggyBank->data->startLevel, 23);
    EXPECT_EQ(Profile::piggyBank->data->GetCoins(config, 40), 500);
}

TEST_F(ConsoleCheatsGameTest, TheDelayedCallTestLogsFiveFramesThenPopsUpItsExceptionInRed) {
    ASSERT_TRUE(Logs::isActive);
    Open("Stats");
    ASSERT_TRUE(console.TapRow("Test DelayedCall exception"));
    driver().StepFrames(8);

    const std::vector<std::string> messages(Logs::Messages().begin(), Logs::Messages().end());
    const auto first = std::ranges::find(messages, std::string("Frame 1"));
    ASSERT_LE(first + 6, messages.end());
    EXPECT_EQ(std::vector<std::string>(first, first + 5),
              (std::vector<std::string>{"Frame 1", "Frame 2", "Frame 3", "Frame 4", "Frame 5"}));
    const std::string& error = *(first + 5);
    EXPECT_NE(error.find("Test exception 6"), std::string::npos) << error;
    // What the log held when the error popped up: everything up to the error itself.
    std::string logThen;
    for (auto line = messages.begin(); line != first + 6; ++line)
        logThen += *line + "\n";

    Engine::GameObject* root = driver().Find("Logs/DebugLoggerContainer/Root");
    ASSERT_NE(root, nullptr);
    ASSERT_GE(root->ChildCount(), 1);
    auto* popup = root->Child(0)->GetComponent<DebugLoggerItem>();
    EXPECT_EQ(popup->label->GetText(), error);
    const Engine::Color red = DebugLoggerItem::GetColor(VardixGames::Admin::LogType::Exception);
    EXPECT_EQ(popup->bg->GetColor().r, red.r);
    EXPECT_EQ(popup->bg->GetColor().g, red.g);
    const std::string expected = error + "\n\n\n\n" + logThen;
    // The popup lies above the console.
    ASSERT_TRUE(console.IsOpen());
    driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(popup->Object()));
    driver().StepFrames(2);
    EXPECT_EQ(Engine::Clipboard::GetText(), expected);
}

TEST_F(ConsoleCheatsGameTest, TheDebugPanelSwitchShowsTheLogConsoleForThisRunOnly) {
    constexpr const char* logConsole = "DebugConsole/LogConsole/View";
    EXPECT_EQ(driver().Find(logConsole), nullptr);
    Open("Stats");
    ASSERT_TRUE(console.TapRow("Debug panel"));
    driver().StepFrame();
    EXPECT_NE(driver().Find(logConsole), nullptr);
    EXPECT_EQ(Engine::KeyValueStore::GetInt("showDebugPanel"), 1);

    game.Boot();
    EXPECT_TRUE(game.StepUntilStarted());
    driver().StepFrame();
    EXPECT_EQ(Engine::KeyValueStore::GetInt("showDebugPanel"), 1);
    EXPECT_EQ(driver().Find(logConsole), nullptr);
}

TEST_F(ConsoleCheatsGameTest, StoppingATestQuitsASecondLaterWithTheTestsWritten) {
    VardixGames::AB::AB::EmbedTest(std::make_unique<HandStoppedTest>());
    VardixGames::AB::ABTest* test = VardixGames::AB::AB::GetTest("hand_stopped");
    test->isActive = true;
    test->abGroup = 0;
    Profile::tests->SetTestStates(VardixGames::AB::AB::GetActiveTests(),
                                  VardixGames::AB::AB::GetCompletedTests());

    Open("AB tests");
    ASSERT_TRUE(console.TapRow("Stop \"hand_stopped\""));
    EXPECT_FALSE(Engine::Host::IsQuitting());
    driver().StepSeconds(1.2);
    EXPECT_TRUE(Engine::Host::IsQuitting());

    // What the next start reads, before it runs.
    game.Boot();
    const auto saved = VardixGames::Json::JsonUtils::LoadPref<Scheme::ProfileTestsData>("tests");
    ASSERT_TRUE(saved && saved->completedTests);
    EXPECT_NE(std::ranges::find(*saved->completedTests, std::string("hand_stopped")),
              saved->completedTests->end());
    EXPECT_FALSE(saved->activeTests->find("hand_stopped"));
}

TEST_F(ConsoleCheatsGameTest, CleaningAllDataLeavesTheRunningScreensOnTheNewProfile) {
    // Lives recovering: the HUD's countdown runs on the game clock.
    Open("Items");
    ASSERT_TRUE(console.Enter("lives", "1"));
    driver().StepSeconds(2);
    ASSERT_TRUE(console.ToggleCategory("Items"));
    ASSERT_TRUE(console.ToggleCategory("Profile"));
    ASSERT_TRUE(console.TapRow("Clean all data"));
    driver().StepSeconds(3);
    ASSERT_TRUE(console.ToggleCategory("Profile"));
    ASSERT_TRUE(console.ToggleCategory("Items"));
    ASSERT_TRUE(console.Enter("coins", "321"));
    driver().StepSeconds(2);
    EXPECT_EQ(Profile::levels->CurrentLevel(), 1);
    const auto stored = VardixGames::Json::JsonUtils::LoadPref<Scheme::ProfileItemsData>("storage");
    ASSERT_TRUE(stored && stored->storage);
    EXPECT_EQ(*stored->storage->find(ProfileItems::Coins), 321);
}

}  // namespace
}  // namespace Game::Testing
