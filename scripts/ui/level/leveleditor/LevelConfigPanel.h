#pragma once
// The level editor's config panel: the level on the field as JSON text to read, edit, copy and load
// back, a test play of it, the JSON of the chapter holding it, and the save into its chapter file;
// the scene's controller fills its log and info fields with the level's check and statistics.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scripts/scheme/LevelData.h"

namespace Game {

class EditorCardField;

class LevelConfigPanel : public Engine::Component {
public:
    Engine::Weak<EditorCardField> editorField;
    Engine::Weak<Engine::InputField> inputField;
    Engine::Weak<Engine::Text> logField;
    Engine::Weak<Engine::Text> infoField;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> copyButton;
    Engine::Weak<Engine::Button> loadButton;
    Engine::Weak<Engine::Button> playButton;
    Engine::Weak<Engine::Button> copyChapterButton;
    Engine::Weak<Engine::Button> saveChapterButton;
    // The level the panel works on: the field's when the panel was shown, or the one loaded.
    Scheme::LevelData levelData;

    // The panel, hidden, under `parent`, working on `field`.
    static LevelConfigPanel* Build(Engine::GameObject* parent, EditorCardField* field);

    void Close();
    void Copy();
    // Text that is no level leaves the panel open and the field as it was, the reader's error in
    // the log field.
    void Load();
    void Play();
    void CopyChapter();
    // The save's outcome goes into the log field.
    void SaveChapter();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Binding {
        Engine::Weak<Engine::Button> LevelConfigPanel::*button;
        void (LevelConfigPanel::*action)();
    };
    static const Binding Bindings[];

    void ShowLog(const std::string& line);
};

}  // namespace Game
