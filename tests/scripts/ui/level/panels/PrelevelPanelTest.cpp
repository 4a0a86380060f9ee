/*
 * Checks the panel between the main menu and a level by driving the whole game scene. The fixture
 * saves level 5 as the current level and restarts the game, so tests begin in the menu; they open
 * the panel either by tapping the menu's button or by calling Show with chosen level data, then
 * read its texts, visibility and fields. The play button is followed on three paths: with a life,
 * without one, and with no level given. Times are stepped through the test driver, so the tooltip
 * delays are exact.
 */
#include "scripts/ui/level/panels/PrelevelPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/Flags.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/StarBehaviour.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/components/TooltipBehavior.h"
#include "tests/scripts/ui/level/panels/LevelPopupsScene.h"

namespace Game::Testing {
namespace {

using Scheme::GoalDifficultyType;

constexpr std::int32_t MenuLevel = 5;

// A player past the first levels, in the main menu.
class PrelevelPanelTest : public LevelPopupsScene {
protected:
    // The level goes into the local save before Reboot, so that the restarted game comes up with
    // it and shows the menu.
    PrelevelPanelTest() {
        Profile::levels->data->currentLevel = MenuLevel;
        Profile::levels->SaveLocal();
        Reboot();
    }

    // As the menu's play button opens it.
    void Open() {
        // A failed ASSERT leaves just this helper; the calling test runs on, so later failures
        // there may follow from this one.
        ASSERT_TRUE(UI::MainMenuPanel.isShow);
        ASSERT_TRUE(driver().Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton"));
        driver().StepFrames(2);
        ASSERT_TRUE(UI::PrelevelPanel.isShow);
    }
    // Bypasses the menu to show an arbitrary level. GetLevel's result is dereferenced, so the
    // level must exist; LevelOf picks numbers for which it does.
    void Open(std::int32_t level) {
        UI::PrelevelPanel.Show({*LevelsManager::Instance().GetLevel(level)});
        driver().StepFrames(2);
    }
    // Call it after the panel has been shown, because the behaviour is dereferenced without a null
    // check.
    PrelevelPanel& Panel() { return *dynamic_cast<PrelevelPanel*>(UI::PrelevelPanel.behaviour.Get()); }
    bool Visible(const char* path) { return InPanel("PrelevelPanel", path)->ActiveInHierarchy(); }
    std::string Text(const char* path) {
        return driver().TextOf(std::string("Panels/FrontCanvas/PrelevelPanel/Window/") + path);
    }
    int LitStars() {
        int lit = 0;
        for (const auto& star : Panel().starsBehaviour->stars)
            lit += star->IsLit() ? 1 : 0;
        return lit;
    }
    // The first shipped level of that difficulty.
    static std::int32_t LevelOf(GoalDifficultyType type) {
        // The goals table may name a difficulty for a number that has no level data, so both are
        // asked. 0 means that nothing was found in 1 to 500, and the caller must check for it
        // before opening.
        for (std::int32_t level = 1; level <= 500; ++level)
            if (Cfg::levelGoals->GetDifficultyType(level) == type &&
                LevelsManager::Instance().GetLevel(level))
                return level;
        return 0;
    }
};

TEST_F(PrelevelPanelTest, ItShowsTheLevelItsStarsAndItsCards) {
    // Stored before opening, so the header has two stars from earlier play to light.
    Profile::levels->AddLevelStars(MenuLevel, 2);
    Open();
    EXPECT_EQ(Panel().LevelData()->level, MenuLevel);
    EXPECT_EQ(Text("Header/Title"), "Level 5");
    EXPECT_EQ(LitStars(), 2);
    // The expected count comes from the level's own data, so a redesigned level 5 does not break
    // the test.
    const auto cards = LevelsManager::Instance().GetLevel(MenuLevel)->cards->size();
    EXPECT_EQ(Text("CardsGoalButton/Ground/Counter"), std::to_string(cards));
    EXPECT_FALSE(Visible("StarsTooltip"));
    EXPECT_FALSE(Visible("CardsTooltip"));

    ASSERT_TRUE(TapIn("PrelevelPanel", "CloseButton"));
    EXPECT_FALSE(UI::PrelevelPanel.isShow);
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_FALSE(LevelController::IsLevelPlaying());
}

TEST_F(PrelevelPanelTest, TheHardBadgeShowsOnlyWithItsFlag) {
    struct Case {
        GoalDifficultyType type;
        bool flag;
        bool badge;
        const char* text;
    };
    // Hard without the flag and Easy with it both give no badge, so flag and difficulty are needed
    // together. The text is null where no badge is expected, and its check is then skipped.
    for (const Case& c : {Case{GoalDifficultyType::Hard, false, false, nullptr},
                          Case{GoalDifficultyType::Hard, true, true, "Hard level"},
                          Case{GoalDifficultyType::VeryHard, true, true, "Very hard level"},
                          Case{GoalDifficultyType::Easy, true, false, nullptr}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << (c.flag ? " flag on" : " flag off"));
        const std::int32_t level = LevelOf(c.type);
        ASSERT_NE(level, 0);
        // The flag is switched before the panel opens, so the opening itself is what picks the
        // badge.
        Flags::hardLevelsUI(c.flag);
        Open(level);
        EXPECT_EQ(Visible("Difficulty/Badge"), c.badge);
        EXPECT_EQ(Visible("Difficulty/Text"), c.badge);
        if (c.text) {
            EXPECT_EQ(Text("Difficulty/Text"), c.text);
        }
        // Closed again so that the next case starts with a fresh Show instead of a panel that is
        // already open.
        UI::PrelevelPanel.Close();
        driver().StepFrames(2);
    }
}

TEST_F(PrelevelPanelTest, ATooltipShowsForTwoSecondsAndASecondTapHidesIt) {
    Open();
    auto* stars = Panel().starsTooltip.Get();
    auto* cards = Panel().cardsTooltip.Get();
    // The last entry of the range is the highest threshold, the one for three stars, which the
    // tooltip must quote.
    const auto range =
        LevelsManager::Instance().GetLevel(MenuLevel)->GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals);
    ASSERT_TRUE(TapIn("PrelevelPanel", "StarsButton"));
    EXPECT_TRUE(stars->Object().ActiveSelf());
    EXPECT_EQ(Text("StarsTooltip/Label"),
              "Score " + std::to_string(range.back()) + " points for three stars");
    // The second tap comes well inside the two seconds, so it is the tap and not the timer that
    // hides the tooltip.
    ASSERT_TRUE(TapIn("PrelevelPanel", "StarsButton"));
    EXPECT_FALSE(stars->Object().ActiveSelf());

    ASSERT_TRUE(TapIn("PrelevelPanel", "CardsGoalButton"));
    EXPECT_TRUE(cards->Object().ActiveSelf());
    EXPECT_EQ(Text("CardsTooltip/Label"),
              "Clear " + Text("CardsGoalButton/Ground/Counter") + " cards from the field");
    // A touch elsewhere leaves it; its time does not.
    ASSERT_TRUE(TapIn("PrelevelPanel", "Header"));
    EXPECT_TRUE(cards->Object().ActiveSelf());
    // 1.5 s is still inside the two seconds; with 0.6 s more the total is 2.1 s, just past them.
    driver().StepSeconds(1.5);
    EXPECT_TRUE(cards->Object().ActiveSelf());
    driver().StepSeconds(0.6);
    EXPECT_FALSE(cards->Object().ActiveSelf());
}

TEST_F(PrelevelPanelTest, PlayStartsTheLevelAndClosesTheMenus) {
    Open();
    ASSERT_TRUE(TapIn("PrelevelPanel", "PlayButton"));
    EXPECT_FALSE(UI::PrelevelPanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
    EXPECT_TRUE(UI::LevelPanel.isShow);
    ASSERT_TRUE(LevelController::LevelData());
    EXPECT_EQ(LevelController::LevelData()->level, MenuLevel);
}

TEST_F(PrelevelPanelTest, WithoutLivesALifeBoughtInTheNoLivesPanelStartsTheLevel) {
    // No life to start with, but coins enough for the refill, so the purchase below can succeed.
    SetLives(0);
    SetCoins(1000);
    Open();
    ASSERT_TRUE(TapIn("PrelevelPanel", "PlayButton"));
    EXPECT_TRUE(UI::NoLivesPanel.isShow);
    // The panel stays open beneath the offer, since the start is merely waiting for a life.
    EXPECT_TRUE(UI::PrelevelPanel.isShow);
    EXPECT_FALSE(UI::LevelPanel.isShow);

    // The refill alone carries the waiting start through: play is not tapped a second time.
    ASSERT_TRUE(TapIn("NoLivesPanel", "Bottom/RefillButton"));
    EXPECT_FALSE(UI::NoLivesPanel.isShow);
    EXPECT_FALSE(UI::PrelevelPanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
    EXPECT_TRUE(UI::LevelPanel.isShow);
    // The pointer is tested first, so a level that failed to start gives a failed expectation and
    // not a crash.
    EXPECT_TRUE(LevelController::LevelData() && LevelController::LevelData()->level == MenuLevel);
}

TEST_F(PrelevelPanelTest, WithoutALevelItStaysEmpty) {
    // Show without arguments leaves the panel with no level data. The play button can still be
    // tapped, but must start nothing.
    UI::PrelevelPanel.Show();
    driver().StepFrames(2);
    EXPECT_FALSE(Panel().LevelData());
    ASSERT_TRUE(TapIn("PrelevelPanel", "PlayButton"));
    EXPECT_FALSE(LevelController::IsLevelPlaying());
}

}  // namespace
}  // namespace Game::Testing
