/*
 * Shows the field's level as editable JSON and acts on it through six buttons. Each time the panel
 * is enabled it takes the level from the field into levelData and writes it into the input. Typed
 * text reaches levelData only through Load, which parses it and passes it to the field; Play,
 * CopyChapter and SaveChapter work on levelData, while Copy takes the raw text. Errors of Load and
 * the outcome of a save go to the log field.
 */
#include "scripts/ui/level/leveleditor/LevelConfigPanel.h"

#include <optional>
#include <string>

#include "engine/os/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/leveleditor/ChapterWriter.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/ui/level/leveleditor/EditorPanelWidgets.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;
using Widgets = EditorPanelWidgets;

constexpr Engine::Vector2 CardSize{1000, 1800};

// The typed level, or none with the reader's error.
std::optional<Scheme::LevelData> ReadLevel(const std::string& text, std::string& error) {
    try {
        std::optional<Scheme::LevelData> level = JsonUtils::FromJsonString<Scheme::LevelData>(text);
        // A reader that returns none without throwing leaves no message, so one is supplied here.
        // Either way an empty result comes with a text for Load to show.
        if (!level) {
            error = "[LevelConfigPanel] The text holds no level";
        }
        return level;
    } catch (const JsonError& thrown) {
        error = thrown.what();
        return std::nullopt;
    }
}

// The level's JSON, edited in place and scrolled when it is longer than the box.
Engine::InputField* JsonField(Engine::GameObject* card) {
    Engine::GameObject* content = Widgets::ScrolledList("Json", card, {920, 900}, {0, 290});
    content->SetName("InputField");
    // Catches the presses that give the field the keyboard.
    content->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    auto* field = content->AddComponent<Engine::InputField>();
    field->SetLineType(Engine::InputField::LineType::MultiLineNewline);
    Engine::Text* text = Widgets::Block("Text", content, {880, 0}, {0, 0}, 32, Widgets::BodyText);
    // The block is given a height of 0, so the text has to overflow it vertically to be seen at
    // all.
    text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    field->SetTextComponent(text);
    return field;
}

}  // namespace

// Pairs each button member with the method it runs. Awake and OnDestroy both walk this table, so a
// new button needs one entry here to be bound and released alike.
const LevelConfigPanel::Binding LevelConfigPanel::Bindings[] = {
    {&LevelConfigPanel::closeButton, &LevelConfigPanel::Close},
    {&LevelConfigPanel::copyButton, &LevelConfigPanel::Copy},
    {&LevelConfigPanel::loadButton, &LevelConfigPanel::Load},
    {&LevelConfigPanel::playButton, &LevelConfigPanel::Play},
    {&LevelConfigPanel::saveChapterButton, &LevelConfigPanel::SaveChapter},
    {&LevelConfigPanel::copyChapterButton, &LevelConfigPanel::CopyChapter},
};

// Builds the popup and fills in each reference the methods use. The component sits on the card's
// parent, so Close, which deactivates the panel's own object, hides the whole popup and not just
// the card.
LevelConfigPanel* LevelConfigPanel::Build(Engine::GameObject* parent, EditorCardField* field) {
    Engine::GameObject* card = Widgets::Popup("LevelConfigPanel", parent, CardSize, "Level");
    Engine::GameObject* root = card->Parent();
    // Inactive while building: the panel binds its buttons when it is first shown.
    root->SetActive(false);
    auto* panel = root->AddComponent<LevelConfigPanel>();
    panel->editorField = field;
    const float top = CardSize.y * 0.5f;
    // Puts the button 70 units in from the top right corner: x is 500 - 70 = 430 and y is 900 - 70
    // = 830.
    panel->closeButton = MenuWidgets::CloseButton(card, {CardSize.x * 0.5f - 70, top - 70});
    panel->inputField = JsonField(card);
    panel->copyButton = Widgets::Button("CopyButton", card, {280, 100}, {-310, -230}, "Copy");
    panel->loadButton = Widgets::Button("LoadButton", card, {280, 100}, {0, -230}, "Load");
    panel->playButton = Widgets::Button("PlayButton", card, {280, 100}, {310, -230}, "Play", true);
    panel->copyChapterButton =
        Widgets::Button("CopyChapterButton", card, {440, 100}, {-230, -360}, "Copy chapter");
    panel->saveChapterButton =
        Widgets::Button("SaveChapterButton", card, {440, 100}, {230, -360}, "Save chapter", true);
    panel->logField = Widgets::Block("LogField", card, {920, 180}, {0, -520}, 36, Widgets::Danger);
    panel->infoField = Widgets::Block("InfoField", card, {920, 180}, {0, -710}, 36, Widgets::BodyText);
    return panel;
}

void LevelConfigPanel::Awake() {
    for (const Binding& binding : Bindings) {
        // A button that is not set is skipped, so a panel with fewer buttons still works.
        if (auto* button = (this->*binding.button).Get()) {
            button->OnClick().AddListener(Engine::Action::Bind(this, binding.action));
        }
    }
}

void LevelConfigPanel::OnDestroy() {
    for (const Binding& binding : Bindings) {
        if (auto* button = (this->*binding.button).Get()) {
            button->OnClick().RemoveListener(Engine::Action::Bind(this, binding.action));
        }
    }
}

// Runs at every showing, so text typed earlier and never loaded is replaced by the field's current
// level.
void LevelConfigPanel::OnEnable() {
    EditorCardField* field = editorField.Get();
    if (!field) {
        return;
    }
    levelData = field->GetLevelData();
    if (auto* input = inputField.Get()) {
        input->SetTextWithoutNotify(JsonUtils::GetJsonStringPretty(levelData));
    }
}

void LevelConfigPanel::Close() {
    Object().SetActive(false);
}

// Copies the text as typed, even if it would not parse as a level.
void LevelConfigPanel::Copy() {
    if (auto* input = inputField.Get()) {
        Engine::Clipboard::SetText(input->GetText());
    }
}

// Parses first and changes nothing until that succeeds: on failure levelData, the field and the
// open panel stay as they were. A missing input counts as empty text.
void LevelConfigPanel::Load() {
    std::string error;
    std::optional<Scheme::LevelData> level = ReadLevel(inputField ? inputField->GetText() : "", error);
    if (!level) {
        ShowLog(error);
        return;
    }
    // Moves the level out of the optional; from here on levelData is the copy in use, and the
    // field is loaded from it.
    levelData = *std::move(level);
    Close();
    if (EditorCardField* field = editorField.Get()) {
        field->LoadLevel(levelData);
    }
}

void LevelConfigPanel::Play() {
    // Plays the level last taken from the field or loaded, so edits still only in the input are
    // not part of the test.
    LevelEditorController::PlayTestLevel(levelData);
}

void LevelConfigPanel::CopyChapter() {
    for (const Scheme::ChapterData* chapter : LevelsManager::Instance().Chapters()) {
        // Looks the chapter up by level number and stops at the first match. The copied JSON is
        // the chapter as LevelsManager holds it, without unsaved changes to levelData; with no
        // match the clipboard is left alone.
        if (chapter->GetLevel(levelData.level)) {
            Engine::Clipboard::SetText(JsonUtils::GetJsonStringPretty(*chapter));
            return;
        }
    }
}

void LevelConfigPanel::SaveChapter() {
    // The writer is made for the editor's current language, the same code the reload below uses. A
    // failed save returns before that reload, so the chapters in memory stay as they were.
    const ChapterWriter::Result result = ChapterWriter(LevelEditorController::LangCode).Save(levelData);
    if (!result.Saved()) {
        ShowLog(result.error);
        return;
    }
    ShowLog("Saved " + result.fileName);
    // The editor's levels are the files: read them again, the saved one included.
    LevelsManager::Instance().LoadChapters(LevelEditorController::LangCode);
}

void LevelConfigPanel::ShowLog(const std::string& line) {
    if (auto* log = logField.Get()) {
        log->SetText(line);
    }
}

}  // namespace Game
