// A designer's session from the editor to the game, on a copy of the shipped assets: level 7 opened,
// a card moved, a lock and its key added, letters generated, a test play left, the level saved;
// the game started afterwards serves the changed level 7.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/ui/UI.h"
#include "tests/support/editor/EditorFixture.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

class DesignerSessionTest : public TestSupport::EditorFixture {
protected:
    // Taps the button of that name inside the panel of that name, once the panel shows.
    void TapInPanel(const std::string& panel, const std::string& button) {
        ASSERT_TRUE(Driver().StepUntil([&] { return Driver().Find(panel) != nullptr; })) << panel;
        Driver().StepSeconds(0.5);
        for (Engine::Button* candidate : Driver().Find(panel)->GetComponentsInChildren<Engine::Button>()) {
            if (candidate->Object().Name() == button) {
                Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(candidate->Object()));
                return;
            }
        }
        ADD_FAILURE() << "no " << button << " in " << panel;
    }

    void TapAndStep(const char* name) {
        ASSERT_TRUE(Driver().Tap(name)) << name;
        Driver().StepFrame();
    }
};

TEST_F(DesignerSessionTest, ALevelChangedInTheEditorIsTheOneTheGameServes) {
    const fs::path assets = folder.Path() / "assets";
    fs::copy(Engine::Resources::AssetsRoot(), assets, fs::copy_options::recursive);
    Engine::Resources::SetAssetsRoot(assets);

    EnterLevel("7");
    DragCard(*CardAt(9, 0, 1), CellCentre(9, 6));
    ASSERT_NE(CardAt(9, 6, 1), nullptr);
    TapCard(*CardAt(0, 0, 1));
    TapAndStep("LockButton");
    TapCard(*CardAt(3, 0, 1));
    TapAndStep("KeyButton");
    EXPECT_EQ(CardAt(0, 0, 1)->CardData().special, "l-1");
    EXPECT_EQ(CardAt(3, 0, 1)->CardData().special, "k-1");

    TapAndStep("Generator");
    TapAndStep("GenerateButton");
    TapAndStep("ResultRow");
    const Scheme::LevelData edited = Field().GetLevelData();
    EXPECT_EQ(edited.GetRandomLettersCount(), 0);
    EXPECT_EQ(CardAt(9, 6, 1)->CardData().x, 9);
    EXPECT_EQ(CardAt(0, 0, 1)->CardData().special, "l-1");

    TapAndStep("Config");
    TapAndStep("PlayButton");
    ASSERT_TRUE(Driver().StepUntil([] { return UI::LevelPanel.isShow; }));
    Driver().StepSeconds(2);
    ASSERT_TRUE(Driver().Tap("HomeButton"));
    TapInPanel("RestartPanel", "QuitButton");
    TapInPanel("QuitPanel", "QuitButton");
    ASSERT_TRUE(StepUntilEditorOpen());
    EXPECT_EQ(Field().GetLevelData(), edited);

    TapAndStep("Config");
    TapAndStep("SaveChapterButton");
    EXPECT_EQ(Driver().TextOf("LogField"), "Saved chapter_1_lv1-25.json");

    // The game as a Russian player starts it, on the same assets.
    game.Boot();
    Engine::Resources::SetAssetsRoot(assets);
    Engine::KeyValueStore::SetString("settings", R"({"language":"ru"})");
    ASSERT_TRUE(game.StepUntilStarted());
    EXPECT_EQ(LevelsManager::Instance().GetLevel(7), edited);
}

}  // namespace
}  // namespace Game
