/*
 * Starts an edited level from the editor as a test play and checks that the editor returns with
 * the same level, after a win as well as after quitting. StartTestPlay loads the three-card level,
 * passes the field's data to LevelEditorController::PlayTestLevel and waits for the level panel.
 * Each test then ends the play in its own way and calls ExpectEditorBackWithTheLevel. Lives and
 * analytics calls are checked too, since a test play must leave both alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "libs/tav/PanelManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/UI.h"
#include "sdk/devtodev/SimulatedDevToDev.h"
#include "sdk/firebase/SimulatedFirebase.h"
#include "sdk/singular/SimulatedSingular.h"
#include "tests/support/LevelCard.h"
#include "tests/support/editor/EditorFixture.h"
#include "tests/support/play/TestPlayer.h"

namespace Game {
namespace {

using Testing::Card;

class TestPlayTest : public TestSupport::EditorFixture {
protected:
    // КОТ on one layer: a win in one word. Level 1 would start its tutorial in a real play.
    static Scheme::LevelData Edited() {
        Scheme::LevelData level;
        level.level = 1;
        level.cards =
            std::vector<Scheme::CardData>{Card(0, 4, 0, u'К'), Card(2, 4, 0, u'О'), Card(4, 4, 0, u'Т')};
        return level;
    }

    void StartTestPlay() {
        TestSupport::TestPlayer::RepeatTheDraws();
        Debug().LoadLevel(Edited());
        LevelEditorController::PlayTestLevel(Field().GetLevelData());
        ASSERT_TRUE(Driver().StepUntil([] { return UI::LevelPanel.isShow; }));
        // The deal.
        Driver().StepSeconds(2);
        // The editor's behaviour must be gone while the level runs, otherwise the later wait for
        // the editor would prove nothing. The missing tutorial shows that level 1 was not started
        // as a real play.
        EXPECT_EQ(Engine::Scene::FindObjectOfType<LevelDebugBehaviour>(), nullptr);
        EXPECT_EQ(TutorialManager::Current(), nullptr);
    }

    // The button of that name inside the shown panel of that name.
    bool TapIn(const std::string& panel, const std::string& button) {
        // Answers false instead of asserting, because gtest's ASSERT macros work only in functions
        // that return void; callers wrap the call in ASSERT_TRUE.
        if (!Driver().StepUntil([&] { return Driver().Find(panel) != nullptr; }))
            return false;
        Driver().StepSeconds(0.5);
        // The search stays inside the given panel because RestartPanel and QuitPanel both have a
        // "QuitButton", and a tap by bare name could reach the wrong one.
        for (Engine::Button* candidate : Driver().Find(panel)->GetComponentsInChildren<Engine::Button>())
            if (candidate->Object().Name() == button) {
                Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(candidate->Object()));
                return true;
            }
        return false;
    }

    // The wait comes first, as the field and the number input belong to the editor that has to be
    // open again. The extra second lets a panel that opens late or fails to close show up in the
    // last two checks.
    void ExpectEditorBackWithTheLevel() {
        ASSERT_TRUE(StepUntilEditorOpen());
        EXPECT_EQ(Field().GetLevelData(), Edited());
        EXPECT_EQ(LevelInputText(), "1");
        Driver().StepSeconds(1);
        EXPECT_TRUE(Tav::PanelManager::Stack().empty());
        EXPECT_FALSE(UI::LevelPanel.isShow);
    }

    // The devtodev and Singular simulators must have recorded no call at all, while Firebase may
    // have been called as long as no call name contains "Analytics".
    static void ExpectNoAnalytics() {
        EXPECT_TRUE(Sdk::SimulatedDevToDev::Shared().Calls().Calls().empty());
        EXPECT_TRUE(Sdk::SimulatedSingular::Shared().Calls().Calls().empty());
        for (const std::string& call : Sdk::SimulatedFirebase::Shared().Calls().Names())
            EXPECT_EQ(call.find("Analytics"), std::string::npos) << call;
    }
};

TEST_F(TestPlayTest, AWinBringsTheEditorBackWithTheLevel) {
    // Read before the play starts, so the comparison at the end covers the start, the win and the
    // return to the editor.
    const std::int32_t lives = Profile::items->GetCount(ProfileItems::Lives);
    StartTestPlay();
    TestSupport::TestPlayer player(Driver());
    ASSERT_TRUE(player.PlayLevel());
    EXPECT_EQ(player.Words(), std::vector<std::string>{"КОТ"});
    ExpectEditorBackWithTheLevel();
    // The edited level never becomes a test play of whatever the profile would open.
    EXPECT_EQ(LevelController::LevelData()->level, 1);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Lives), lives);
    ExpectNoAnalytics();
}

// Leaving takes three steps: the home button opens RestartPanel, its quit button opens QuitPanel,
// and the quit button there ends the play. The round is repeated to show that nothing left from
// the first play blocks a second one.
TEST_F(TestPlayTest, LeavingBringsTheEditorBackWithTheLevel) {
    StartTestPlay();
    ASSERT_TRUE(Driver().Tap("HomeButton"));
    ASSERT_TRUE(TapIn("RestartPanel", "QuitButton"));
    ASSERT_TRUE(TapIn("QuitPanel", "QuitButton"));
    ExpectEditorBackWithTheLevel();
    ExpectNoAnalytics();

    // A second test play comes back just as well.
    StartTestPlay();
    ASSERT_TRUE(Driver().Tap("HomeButton"));
    ASSERT_TRUE(TapIn("RestartPanel", "QuitButton"));
    ASSERT_TRUE(TapIn("QuitPanel", "QuitButton"));
    ExpectEditorBackWithTheLevel();
}

}  // namespace
}  // namespace Game
