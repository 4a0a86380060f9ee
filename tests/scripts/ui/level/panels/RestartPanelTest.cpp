/*
 * Follows the ways out of a level through the restart panel, and the reason reported for each.
 * During play a choice goes through the quit panel for confirmation, and a restart without lives
 * goes on to the no-lives panel; once the deck has run out the choice takes effect at once. The
 * tests watch the recorded exitReasons beside the open panels and the lives, because the reason
 * must appear when the level is really finished and not at the first tap.
 */
#include "scripts/ui/level/panels/RestartPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/level/panels/LevelPopupsScene.h"

namespace Game::Testing {
namespace {

using Reasons = std::vector<std::string>;

// Adds no setup of its own: the tests find level 1 already in play, and the last one reboots to
// get away from that.
class RestartPanelTest : public LevelPopupsScene {
protected:
    // As the HUD's quit button opens it during play.
    void QuitFromHud() {
        // True with an empty reason stands for a level still in play. The deck test passes false
        // and a reason, which hides the close button and skips the confirmation.
        UI::RestartPanel.Show({true, ""});
        driver().StepFrame();
    }
    int Lives() const { return Profile::items->GetCount(ProfileItems::Lives); }
};

TEST_F(RestartPanelTest, ClosingItFromTheHudLetsTheLevelGoOnAndSendsNothing) {
    QuitFromHud();
    EXPECT_EQ(driver().TextOf("Panels/FrontCanvas/RestartPanel/Window/Header"), "Level 1");
    ASSERT_TRUE(TapIn("RestartPanel", "CloseButton"));
    EXPECT_FALSE(UI::RestartPanel.isShow);
    EXPECT_FALSE(UI::QuitPanel.isShow);
    EXPECT_TRUE(LevelController::IsLevelPlaying());
    EXPECT_TRUE(exitReasons.empty());
}

TEST_F(RestartPanelTest, AConfirmedRestartFinishesTheLevelAndPlaysItAgainWithAnotherLife) {
    // Read while the first attempt is running, so the difference of one at the end is the life
    // taken by the new attempt.
    const int lives = Lives();
    QuitFromHud();
    ASSERT_TRUE(TapIn("RestartPanel", "RestartButton"));
    EXPECT_EQ(driver().TextOf("Panels/FrontCanvas/QuitPanel/Window/Description"),
              "Start the level again? You will lose a life.");
    // Staying changes nothing.
    ASSERT_TRUE(TapIn("QuitPanel", "ReturnButton"));
    EXPECT_TRUE(LevelController::IsLevelPlaying());
    EXPECT_TRUE(exitReasons.empty());

    // The restart panel must have stayed open beneath the dismissed question for this tap to work.
    ASSERT_TRUE(TapIn("RestartPanel", "RestartButton"));
    ASSERT_TRUE(TapIn("QuitPanel", "QuitButton"));
    // Comparing the whole list also proves that the reason was sent exactly once.
    EXPECT_EQ(exitReasons, Reasons{"back_home_restart"});
    EXPECT_FALSE(UI::RestartPanel.isShow);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_TRUE(UI::LevelPanel.isShow);
    EXPECT_TRUE(LevelController::IsLevelPlaying());
    EXPECT_EQ(LevelController::LevelData()->level, 1);
    EXPECT_EQ(Lives(), lives - 1);
}

TEST_F(RestartPanelTest, ARestartWithoutLivesAsksForOneAndClosingThatLeavesForTheMenu) {
    SetLives(0);
    QuitFromHud();
    ASSERT_TRUE(TapIn("RestartPanel", "RestartButton"));
    ASSERT_TRUE(TapIn("QuitPanel", "QuitButton"));
    EXPECT_TRUE(UI::NoLivesPanel.isShow);
    // The confirmed restart has reported nothing yet, because the level is not finished until the
    // question of the life is settled.
    EXPECT_TRUE(exitReasons.empty());

    ASSERT_TRUE(TapIn("NoLivesPanel", "Top/CloseButton"));
    driver().StepFrames(2);
    // Declining the life turns the restart into a leave, so the exit reason is sent in place of
    // the restart one.
    EXPECT_EQ(exitReasons, Reasons{"back_home_exit"});
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_FALSE(UI::LevelPanel.isShow);
    EXPECT_FALSE(UI::RestartPanel.isShow);
}

TEST_F(RestartPanelTest, ALifeBoughtAfterTheRestartStartsTheLevel) {
    SetLives(0);
    SetCoins(500);
    QuitFromHud();
    ASSERT_TRUE(TapIn("RestartPanel", "RestartButton"));
    ASSERT_TRUE(TapIn("QuitPanel", "QuitButton"));
    ASSERT_TRUE(TapIn("NoLivesPanel", "Bottom/RefillButton"));
    // The same confirmed restart now ends with a purchase, so it keeps its restart reason.
    EXPECT_EQ(exitReasons, Reasons{"back_home_restart"});
    ASSERT_TRUE(WaitForPlay());
    EXPECT_TRUE(LevelController::IsLevelPlaying());
    EXPECT_FALSE(UI::NoLivesPanel.isShow);
    EXPECT_FALSE(UI::RestartPanel.isShow);
    // 500 coins less 100 left means that 400 were paid, once.
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), 100);
    // The refill filled the lives; the new start took one.
    EXPECT_EQ(Lives(), 4);
}

TEST_F(RestartPanelTest, LeavingFinishesTheLevelAndOpensTheMenu) {
    QuitFromHud();
    ASSERT_TRUE(TapIn("RestartPanel", "QuitButton"));
    // The quit panel is shared by both choices; its button text shows that it was opened for
    // leaving.
    EXPECT_EQ(driver().TextOf("Panels/FrontCanvas/QuitPanel/Window/QuitButton"), "Leave");
    ASSERT_TRUE(TapIn("QuitPanel", "QuitButton"));
    driver().StepFrames(2);
    EXPECT_EQ(exitReasons, Reasons{"back_home_exit"});
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_FALSE(UI::LevelPanel.isShow);
}

TEST_F(RestartPanelTest, AfterTheDeckRanOutBothWaysReportTheDeckAndNeedNoConfirmation) {
    struct Case {
        const char* button;
        bool playsAgain;
    };
    // The order matters: the restart leaves a level in play for the next round's WaitForPlay,
    // while quitting ends in the menu and so has to come last.
    for (const Case& c : {Case{"RestartButton", true}, Case{"QuitButton", false}}) {
        SCOPED_TRACE(c.button);
        // The list keeps growing over the rounds, so it is emptied for the exact comparison below.
        exitReasons.clear();
        ASSERT_TRUE(WaitForPlay());
        // The level is already over when the panel opens, as it is when the deck is empty; the
        // reason handed to Show is then reported for either button.
        LevelController::FinishLevel();
        UI::RestartPanel.Show({false, std::string("no_card_exit")});
        driver().StepFrame();
        EXPECT_FALSE(InPanel("RestartPanel", "CloseButton")->ActiveInHierarchy());
        ASSERT_TRUE(TapIn("RestartPanel", c.button));
        EXPECT_FALSE(UI::QuitPanel.isShow);
        EXPECT_EQ(exitReasons, Reasons{"no_card_exit"});
        EXPECT_EQ(LevelController::IsLevelPlaying(), c.playsAgain);
        EXPECT_EQ(UI::MainMenuPanel.isShow, !c.playsAgain);
    }
}

TEST_F(RestartPanelTest, WithNoLevelEverStartedItGoesStraightToTheMenuReportingNothing) {
    // With level 7 saved the game restarts into the menu, so no level has been started and
    // LevelData is null.
    Profile::levels->data->currentLevel = 7;
    Profile::levels->SaveLocal();
    Reboot();
    ASSERT_TRUE(UI::MainMenuPanel.isShow);
    ASSERT_EQ(LevelController::LevelData(), nullptr);
    // Closed first, so that finding the menu open at the end proves that the restart panel opened
    // it.
    UI::MainMenuPanel.Close();
    QuitFromHud();
    // Nothing is tapped here: the panel must close itself within these frames.
    driver().StepFrames(2);
    EXPECT_FALSE(UI::RestartPanel.isShow);
    EXPECT_FALSE(UI::QuitPanel.isShow);
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_TRUE(exitReasons.empty());
}

}  // namespace
}  // namespace Game::Testing
