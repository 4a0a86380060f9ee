/*
 * Drives the real main menu by taps and checks which menu tutorial runs, where its hand or arrow
 * points and which steps it reports. A test first saves a current level to the store and boots
 * again on it, with a new guide attached before start-up so that steps reported while starting are
 * recorded too. Later entries to the menu in the same run are made by closing the open panels and
 * showing the menu again, without another boot. Step lists are compared in the order of reporting,
 * which is not always ascending.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/scene/GameObject.h"
#include "libs/core/Stats.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/stats/TutorialCompletedEvent.h"
#include "scripts/tutorial/Tutorial.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/tutorials/TutorialMainMenuBank.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuShowParam.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/play/TutorialGuide.h"

namespace Game {
namespace {

constexpr const char* LevelButton = "Panels/FrontCanvas/MainMenuPanel/LevelButton";
constexpr const char* PlayButton = "Panels/FrontCanvas/PrelevelPanel/Window/PlayButton";
constexpr const char* BankTab = "Panels/FrontCanvas/MainMenuPanel/BottomMenu/BankTab";

// Turns a null current tutorial into "none", so tests can compare one string whether or not a
// tutorial runs.
std::string CurrentName() {
    Tutorial* current = TutorialManager::Current();
    return current ? current->Name() : "none";
}

// The main-menu tutorials in the real game, followed by taps.
class MenuTutorialTest : public ::testing::Test {
protected:
    MenuTutorialTest() : game(folder.StoreFile()) {}
    ~MenuTutorialTest() override {
        // The handler captures this fixture, so it has to leave Stats before the fixture's members
        // are destroyed.
        VardixGames::Core::Stats::Remove<Tav::TutorialCompletedEvent>(onCompleted);
    }

    TestSupport::FrameDriver& Driver() { return game.Driver(); }

    // A restart on the store into the main menu at this current level.
    void BootToMenuAt(std::int32_t level) {
        // The first boot only serves to load a profile whose level can be changed; the second one
        // then starts from that saved level. SaveLocal has to come between the two, or the second
        // start would read the old level.
        game.Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        game.Boot();
        // Attached after the boot but before start-up runs, because a tutorial may report its
        // steps while the menu first opens, as step 18 does at level 5. Replacing the guide also
        // drops the steps of an earlier boot.
        guide.emplace(Driver());
        // Added only now, so that nothing completed during the first start-up is counted in
        // completedEvents.
        VardixGames::Core::Stats::Add<Tav::TutorialCompletedEvent>(onCompleted);
        ASSERT_TRUE(game.StepUntilStarted());
        ASSERT_TRUE(UI::MainMenuPanel.isShow);
        Driver().StepSeconds(1);
    }

    // The menu shown anew, as on the way back from a level or another screen.
    void EnterMenuAgain() {
        // The main menu is closed along with the rest; otherwise showing it below would not count
        // as a fresh entry.
        for (Tav::Panel* panel : UI::All()) {
            if (panel->isShow)
                panel->Close();
        }
        Driver().StepSeconds(0.5);
        UI::MainMenuPanel.Show({MainMenuShowParam{}});
        Driver().StepSeconds(1);
    }

    static bool ArrowAtTheBankTab(const Engine::GameObject& bank) {
        TutorialPanel* panel = TestSupport::TutorialGuide::Panel();
        if (!panel || !panel->arrow->Object().ActiveInHierarchy())
            return false;
        // Corner 0 is the lower left and corner 2 the upper right. With the tab's right edge at x
        // = 200, the arrow's left edge may lie from 180 to 240, and the middle of its height must
        // fall strictly between the tab's bottom and top.
        const auto arrow = panel->arrow->hand->Transform().WorldCorners();
        const auto tab = bank.Transform().WorldCorners();
        const float arrowMiddle = (arrow[0].y + arrow[2].y) / 2;
        // Right of the tab, its point at the tab's edge, level with the tab's middle.
        return arrow[0].x >= tab[2].x - 20 && arrow[0].x <= tab[2].x + 40 && arrowMiddle > tab[0].y &&
               arrowMiddle < tab[2].y;
    }

    // Has to stay declared before game: members are built in this order, and the game's
    // constructor argument is a path taken from the folder.
    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    std::optional<TestSupport::TutorialGuide> guide;
    int completedEvents = 0;
    // Counts completions through this, so the fixture must not move while the delegate is
    // registered.
    Engine::Delegate<void(const Tav::TutorialCompletedEvent&)> onCompleted{
        [this](const Tav::TutorialCompletedEvent&) { ++completedEvents; }};
};

TEST_F(MenuTutorialTest, AtLevelFourTheHandLeadsIntoTheLevelOnceAndTheMenuThenStaysQuiet) {
    BootToMenuAt(4);
    ASSERT_TRUE(guide->HandShown());
    EXPECT_TRUE(guide->TipKey().empty());
    EXPECT_EQ(CurrentName(), "TutorialMainMenu1");
    EXPECT_TRUE(guide->PointsAt(*Driver().Find(LevelButton)));
    guide->TapPointed();
    ASSERT_TRUE(Driver().StepUntil([] { return UI::PrelevelPanel.isShow; }, 30));
    // The popup reports itself shown before the hand has necessarily moved to its play button, so
    // the new target is waited for rather than checked at once.
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->PointsAt(*Driver().Find(PlayButton)); }, 60));
    guide->TapPointed();
    ASSERT_TRUE(Driver().StepUntil([] { return LevelController::IsLevelPlaying(); }, 30));
    EXPECT_EQ(LevelController::LevelData()->level, 4);
    // Step 15 belongs to the level's tutorial, which starts within the tap on play, and so
    // precedes 14, the menu tutorial's last step.
    EXPECT_EQ(guide->Steps(), (std::vector<int>{12, 13, 15, 14}));
    // Having led into the level is not enough to complete this tutorial, which is why it is still
    // the current one at the next menu entry below.
    EXPECT_FALSE(Profile::tutorialProgress->IsCompleted("TutorialMainMenu1"));

    // Back in the menu at level 4 in the same run: nothing is shown, and the popups stay away.
    LevelController::FinishLevel();
    // Makes the marathon's start popup due, so that its absence below shows the current tutorial
    // holding it back and not merely that nothing was waiting.
    Marathon::NeedShowEventStart = true;
    EnterMenuAgain();
    EXPECT_EQ(CurrentName(), "TutorialMainMenu1");
    EXPECT_FALSE(UI::LevelTutorialPanel.isShow);
    EXPECT_FALSE(UI::MarathonStartPanel.isShow);
    EXPECT_EQ(guide->Steps(), (std::vector<int>{12, 13, 15, 14}));
}

TEST_F(MenuTutorialTest, ClosingThePreLevelPopupTakesTheHandAwayWithoutTheStepOfPlay) {
    BootToMenuAt(4);
    guide->TapPointed();
    ASSERT_TRUE(Driver().StepUntil([] { return UI::PrelevelPanel.isShow; }, 30));
    // Gives the hand time to reach the popup and report step 13 before the popup is closed.
    Driver().StepSeconds(0.5);
    UI::PrelevelPanel.Close();
    ASSERT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    // No 14 here: that step is reported for the tap on play, not for the hand going away.
    EXPECT_EQ(guide->Steps(), (std::vector<int>{12, 13}));
}

TEST_F(MenuTutorialTest, LevelFiveEndsTheIntroductionOnce) {
    BootToMenuAt(5);
    // Step 18 is reported and the tutorial completed on entering the menu, without a tap or a tip.
    EXPECT_EQ(guide->Steps(), (std::vector<int>{18}));
    EXPECT_EQ(completedEvents, 1);
    EXPECT_TRUE(Profile::tutorialProgress->IsCompleted("TutorialMainMenu2"));
    EXPECT_FALSE(UI::LevelTutorialPanel.isShow);

    EnterMenuAgain();
    // Unlike the tutorial of level four, this one is completed, so a second entry finds no current
    // tutorial and adds neither a step nor an event.
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_EQ(guide->Steps(), (std::vector<int>{18}));
    EXPECT_EQ(completedEvents, 1);
}

TEST_F(MenuTutorialTest, TheBankTutorialPointsAtTheBankTabWhoseTapOpensTheBank) {
    const std::int32_t level = Cfg::bank->tutorialLevel;
    // Levels 4 and 5 have menu tutorials of their own, so the configured bank level must lie above
    // them for the bank tutorial to be the one expected here.
    ASSERT_GT(level, 5);
    BootToMenuAt(level);
    ASSERT_TRUE(guide->WaitForTip());
    EXPECT_EQ(guide->TipKey(), TutorialMainMenuBank::TipKey);
    EXPECT_FALSE(guide->TipHasButton());
    EXPECT_FALSE(guide->HandShown());
    Engine::GameObject& bank = *Driver().Find(BankTab);
    EXPECT_TRUE(ArrowAtTheBankTab(bank));

    // The dimmed menu takes no taps; the raised tab does.
    Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(*Driver().Find(LevelButton)));
    // Leaves time for a popup to open, so that the check below would notice a tap that got
    // through.
    Driver().StepSeconds(0.3);
    EXPECT_FALSE(UI::PrelevelPanel.isShow);
    Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(bank));
    ASSERT_TRUE(Driver().StepUntil([] { return UI::BankPanel.isShow; }, 30));
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    EXPECT_TRUE(Profile::tutorialProgress->IsCompleted("TutorialMainMenuBank"));

    EnterMenuAgain();
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_FALSE(UI::LevelTutorialPanel.isShow);
}

TEST_F(MenuTutorialTest, TheBankTutorialNeedsItsLevelAndAPlayerOutsideRussia) {
    struct Case {
        const char* what;
        const char* country;
        std::int32_t tutorialLevel;
        bool shown;
    };
    // Each case enters the menu at level 12. The first two differ only in country; the third keeps
    // the country of the first but has level 0, which 12 does not match.
    const Case cases[] = {
        {"a player elsewhere", "de", 12, true},
        {"a player in Russia", "ru", 12, false},
        {"no bank tutorial level", "de", 0, false},
    };
    for (const Case& c : cases) {
        // The menu first at a level with no menu tutorial.
        BootToMenuAt(11);
        // These values are set after the boot and before the menu is entered again, since that
        // entry is what selects the tutorial under test.
        Profile::settings->data->country = c.country;
        Cfg::bank->tutorialLevel = c.tutorialLevel;
        Profile::levels->data->currentLevel = 12;
        EnterMenuAgain();
        EXPECT_EQ(CurrentName(), c.shown ? "TutorialMainMenuBank" : "none") << c.what;
        EXPECT_EQ(guide->TipKey(), c.shown ? TutorialMainMenuBank::TipKey : "") << c.what;
    }
}

TEST_F(MenuTutorialTest, AtABankLevelOfFourTheBankTutorialComesFirstAndTheHandAtTheNextEntry) {
    // Starts at level 6 so that the hand of level four has not run yet. Then both tutorials fit
    // the same entry at level 4, and the order between them can be seen.
    BootToMenuAt(6);
    Cfg::bank->tutorialLevel = 4;
    Profile::levels->data->currentLevel = 4;
    EnterMenuAgain();
    EXPECT_EQ(CurrentName(), "TutorialMainMenuBank");
    EXPECT_FALSE(guide->HandShown());
    Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(*Driver().Find(BankTab)));
    ASSERT_TRUE(Driver().StepUntil([] { return UI::BankPanel.isShow; }, 30));

    EnterMenuAgain();
    // Opening the bank has finished the first tutorial, so the one that had to wait is chosen at
    // this entry.
    EXPECT_EQ(CurrentName(), "TutorialMainMenu1");
    EXPECT_TRUE(Driver().StepUntil([this] { return guide->PointsAt(*Driver().Find(LevelButton)); }, 60));
}

}  // namespace
}  // namespace Game
