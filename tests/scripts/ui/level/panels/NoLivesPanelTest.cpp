/*
 * Checks the panel that sells lives: the full refill for 400 coins with no lives left, the single
 * life for 100 otherwise, and the countdown to the next free life. Show sets the lives and the
 * recovery clock, then opens the panel with two callbacks that only count their runs. The tests
 * set coins first, tap a button or let time pass, and compare lives, coins and both counters.
 */
#include "scripts/ui/level/panels/NoLivesPanel.h"

#include <gtest/gtest.h>

#include "engine/base/TimeSpan.h"
#include "libs/core/Ticker.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/level/panels/LevelPopupsScene.h"

namespace Game::Testing {
namespace {

// Out of a level, so the lives shown are the lives held.
class NoLivesPanelTest : public LevelPopupsScene {
protected:
    NoLivesPanelTest() {
        LevelController::FinishLevel();
        UI::LevelPanel.Close();
        driver().StepFrame();
    }

    void Show(int lives, double secondsToNextLife = 1800) {
        AfterTick();
        SetLives(lives);
        // The recovery start is moved into the past so that the wanted time is left of the 1800
        // seconds a life takes: for 5 seconds left it lies 1795 seconds back, and the default of
        // 1800 puts it at the present moment, shown as "30:00".
        Profile::items->data->lifeRecoveryStart =
            Profile::events->GetTime() - Engine::TimeSpan::FromSeconds(1800 - secondsToNextLife);
        NoLivesPanel::Show(Engine::Action([this] { ++lifeActions; }),
                           Engine::Action([this] { ++closeActions; }));
        driver().StepFrame();
    }
    // Right after a tick of the one-second ticker, so the countdown's whole seconds do not hang on
    // how long the level took to deal before.
    void AfterTick() {
        bool ticked = false;
        VardixGames::Core::Ticker::onEverySecond.Once(Engine::Action([&ticked] { ticked = true; }));
        ASSERT_TRUE(driver().StepUntil([&ticked] { return ticked; }));
    }
    // InPanel also finds inactive objects, so a hidden button gives false here and not a null
    // pointer.
    bool Visible(const char* path) { return InPanel("NoLivesPanel", path)->ActiveInHierarchy(); }
    std::string Text(const char* path) {
        return driver().TextOf(std::string("Panels/FrontCanvas/NoLivesPanel/Window/") + path);
    }
    static int Lives() { return Profile::items->GetCount(ProfileItems::Lives); }
    static int Coins() { return Profile::items->GetCount(ProfileItems::Coins); }

    int lifeActions = 0;
    int closeActions = 0;
};

// The refill costs 400 of the 450 coins, leaving 50, and takes the lives from 0 to 5 in one
// purchase. The panel closes, and only the life action runs.
TEST_F(NoLivesPanelTest, WithoutLivesItOffersTheRefillWhichFillsThemAndRunsTheAction) {
    SetCoins(450);
    Show(0);
    EXPECT_EQ(Text("Top/Header"), "No lives left");
    EXPECT_EQ(Text("Top/Heart/LivesCounter"), "0");
    EXPECT_EQ(Text("Bottom/RefillButton/Price"), "400");
    EXPECT_TRUE(Visible("Bottom/RefillButton"));
    EXPECT_TRUE(Visible("Top/RefillImage"));
    EXPECT_FALSE(Visible("Top/PlusLifeImage"));
    EXPECT_EQ(Text("Top/Timer"), "30:00");

    ASSERT_TRUE(TapIn("NoLivesPanel", "Bottom/RefillButton"));
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(lifeActions, 1);
    EXPECT_EQ(closeActions, 0);
    EXPECT_FALSE(UI::NoLivesPanel.isShow);
}

TEST_F(NoLivesPanelTest, WithALifeLeftOnlyTheSingleLifeIsOffered) {
    SetCoins(100);
    Show(1);
    EXPECT_EQ(Text("Top/Header"), "More lives");
    EXPECT_FALSE(Visible("Bottom/RefillButton"));
    EXPECT_FALSE(Visible("Top/RefillImage"));
    EXPECT_TRUE(Visible("Top/PlusLifeImage"));
    EXPECT_EQ(Text("Bottom/PlusButton/Price"), "100");

    ASSERT_TRUE(TapIn("NoLivesPanel", "Bottom/PlusButton"));
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(lifeActions, 1);
}

TEST_F(NoLivesPanelTest, TooFewCoinsOpenTheBankAndKeepThePanel) {
    // One coin short of the price of 100, so the tap must change neither lives nor coins and must
    // not run the life action.
    SetCoins(99);
    Show(1);
    ASSERT_TRUE(TapIn("NoLivesPanel", "Bottom/PlusButton"));
    EXPECT_TRUE(UI::BankPanel.isShow);
    EXPECT_TRUE(UI::NoLivesPanel.isShow);
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(lifeActions, 0);
}

TEST_F(NoLivesPanelTest, ClosingRunsTheCloseActionOnly) {
    Show(0);
    ASSERT_TRUE(TapIn("NoLivesPanel", "Top/CloseButton"));
    EXPECT_FALSE(UI::NoLivesPanel.isShow);
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(lifeActions, 0);
}

TEST_F(NoLivesPanelTest, ALifeArrivingOnTheGameClockShowsTheNextCountdownOrClosesAtTheLimit) {
    struct Case {
        int lives;
        bool staysOpen;
    };
    // The three cases are an ordinary gain from 3 to 4, the step from 0 to 1 where the header
    // changes from "No lives left", and 4 to 5, where the limit is reached and the panel closes by
    // itself.
    for (const Case& c : {Case{3, true}, Case{0, true}, Case{4, false}}) {
        SCOPED_TRACE(c.lives);
        Show(c.lives, 5);
        EXPECT_EQ(Text("Top/Timer"), "00:05");
        // The life arrives after 5 of the 6 seconds, so the next countdown has run for one second:
        // 1800 less 1 is 1799, shown as "29:59".
        driver().StepSeconds(6);
        EXPECT_EQ(Lives(), c.lives + 1);
        EXPECT_EQ(UI::NoLivesPanel.isShow, c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(Text("Top/Heart/LivesCounter"), std::to_string(c.lives + 1));
            EXPECT_EQ(Text("Top/Timer"), "29:59");
            // One life: the single-life form now.
            EXPECT_EQ(Text("Top/Header"), "More lives");
            UI::NoLivesPanel.Close();
            driver().StepFrame();
        }
        // A life gained by waiting runs neither action, whether the panel was closed by the test
        // or at the limit. The counters carry over between cases, so they must stay at zero
        // throughout.
        EXPECT_EQ(lifeActions + closeActions, 0);
    }
}

}  // namespace
}  // namespace Game::Testing
