// The config panel in editor mode: the field's level as JSON, copied and loaded back, text that is
// no level refused with the reader's error, the chapter's JSON copied, a test play handed the level,
// and a save into the chapter file of a copy of the assets that the editor then reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/os/Clipboard.h"
#include "engine/os/Files.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "scripts/level/leveleditor/ChapterWriter.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/ui/level/leveleditor/LevelConfigPanel.h"
#include "tests/support/editor/EditorFixture.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using VardixGames::Json::JsonUtils;

class LevelConfigPanelTest : public TestSupport::EditorFixture {
protected:
    LevelConfigPanel& Panel() {
        return *Driver().FindAny("LevelConfigPanel")->GetComponent<LevelConfigPanel>();
    }
    bool PanelShown() { return Panel().Object().ActiveInHierarchy(); }

    void OpenPanel() {
        Driver().Tap("Config");
        Driver().StepFrame();
    }
    void Tap(const char* button) {
        Driver().Tap(button);
        Driver().StepFrame();
    }
    std::string InputText() { return Panel().inputField->GetText(); }
    // What the designer types or pastes over the JSON.
    void SetInputText(const std::string& text) { Panel().inputField->SetText(text); }

    // The editor then reads and writes a copy of the shipped assets.
    fs::path UseAssetsCopy() {
        const fs::path copy = folder.Path() / "assets";
        fs::copy(Engine::Resources::AssetsRoot(), copy, fs::copy_options::recursive);
        Engine::Resources::SetAssetsRoot(copy);
        return copy;
    }
};

TEST_F(LevelConfigPanelTest, ShowsTheFieldsLevelAndCopyThenLoadGivesTheSameField) {
    EnterLevel("7");
    const Scheme::LevelData level = Field().GetLevelData();
    OpenPanel();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(InputText(), JsonUtils::GetJsonStringPretty(level));
    Tap("CopyButton");
    EXPECT_EQ(Engine::Clipboard::GetText(), InputText());
    Tap("CloseButton");
    EXPECT_FALSE(PanelShown());

    // The field cleared, the copied text pasted over the empty level and loaded.
    Driver().Tap("Clear");
    OpenPanel();
    EXPECT_NE(InputText(), Engine::Clipboard::GetText());
    SetInputText(Engine::Clipboard::GetText());
    Tap("LoadButton");

    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Field().GetLevelData(), level);
    EXPECT_EQ(Field().Cards().size(), level.cards->size());
    EXPECT_EQ(Panel().levelData, level);
}

TEST_F(LevelConfigPanelTest, TextThatIsNoLevelShowsTheReadersErrorAndChangesNothing) {
    EnterLevel("7");
    const Scheme::LevelData level = Field().GetLevelData();
    for (const char* text :
         {"{", R"({"level": "seven"})", R"({"level": 7, "cards": [{"x": 1.5}]})", "null"}) {
        SCOPED_TRACE(text);
        OpenPanel();
        SetInputText(text);
        Tap("LoadButton");

        std::string expected = "[LevelConfigPanel] The text holds no level";
        try {
            JsonUtils::FromJsonString<Scheme::LevelData>(text);
        } catch (const VardixGames::Json::JsonError& error) {
            expected = error.what();
        }
        EXPECT_EQ(Driver().TextOf("LogField"), expected);
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(InputText(), text);
        EXPECT_EQ(Field().GetLevelData(), level);
        EXPECT_EQ(Panel().levelData, level);
        Tap("CloseButton");
    }
}

TEST_F(LevelConfigPanelTest, CopyChapterPutsTheChapterHoldingTheLevelOnTheClipboard) {
    EnterLevel("30");
    OpenPanel();
    Tap("CopyChapterButton");
    EXPECT_EQ(Engine::Clipboard::GetText(),
              *Engine::Files::Read(Engine::Resources::AssetsRoot() / "Levels/Ru/chapter_2_lv26-50.json"));

    // No chapter holds level 0: the clipboard keeps what it had.
    Tap("CloseButton");
    EnterLevel("0");
    OpenPanel();
    Tap("CopyChapterButton");
    EXPECT_EQ(Engine::Clipboard::GetText(),
              *Engine::Files::Read(Engine::Resources::AssetsRoot() / "Levels/Ru/chapter_2_lv26-50.json"));
}

TEST_F(LevelConfigPanelTest, PlayHandsTheLevelToATestPlay) {
    EnterLevel("7");
    OpenPanel();
    const Scheme::LevelData level = Panel().levelData;
    Tap("PlayButton");
    ASSERT_TRUE(LevelEditorController::LevelData.has_value());
    EXPECT_EQ(*LevelEditorController::LevelData, level);
}

// A card of level 7 moved and a key and its lock added: the save rewrites chapter 1's file with
// the level in its place, says so, and the editor's level 7 is the saved one from then on.
TEST_F(LevelConfigPanelTest, SaveChapterWritesTheLevelIntoItsChapterFileWhichTheEditorThenReads) {
    const fs::path assets = UseAssetsCopy();
    const fs::path file = assets / "Levels/Ru/chapter_1_lv1-25.json";
    EnterLevel("7");
    Scheme::LevelData edited = Field().GetLevelData();
    (*edited.cards)[0].x += 1;
    (*edited.cards)[0].special = "l-1";
    (*edited.cards)[1].special = "k-1";
    Debug().LoadLevel(edited);
    OpenPanel();
    Tap("SaveChapterButton");

    EXPECT_EQ(Driver().TextOf("LogField"), "Saved chapter_1_lv1-25.json");
    const auto chapter = JsonUtils::FromJsonString<Scheme::ChapterData>(*Engine::Files::Read(file));
    EXPECT_EQ(*chapter->GetLevel(7), Field().GetLevelData());
    EXPECT_EQ(chapter->levels->size(), 25U);
    Tap("CloseButton");
    Driver().Tap("Forward");
    Driver().Tap("Backward");
    EXPECT_EQ(Field().GetLevelData(), *chapter->GetLevel(7));

    // A save that has nowhere to go says why.
    fs::remove_all(assets / "Levels/Ru");
    OpenPanel();
    Tap("SaveChapterButton");
    EXPECT_EQ(Driver().TextOf("LogField"), ChapterWriter::PathError);
}

}  // namespace
}  // namespace Game
