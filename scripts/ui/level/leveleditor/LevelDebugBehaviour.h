#pragma once
// The level editor scene's controller: loads levels by number and steps through them, checks the
// keys and locks of the level on the field, counts its hard letters and special cards, offers
// the deck-algorithm menu and switches the editor between Russian and English.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/scheme/LevelData.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace Scheme {
struct DeckAlgorithmData;
}

namespace Game {

class EditorCardField;
class ExtraDeckBehaviour;
class KeyboardBehaviour;

class LevelDebugBehaviour : public Engine::Component {
public:
    Engine::Weak<Engine::InputField> levelInput;
    Engine::Weak<Engine::Button> backwardButton;
    Engine::Weak<Engine::Button> forwardButton;
    Engine::Weak<Engine::Button> configButton;
    Engine::Weak<Engine::Button> generatorButton;
    Engine::Weak<Engine::GameObject> deckAlgorithmGroup;
    Engine::Weak<Engine::Button> deckAlgorithmButton;
    Engine::Weak<Engine::Button> langButton;
    Engine::Weak<Engine::Text> langText;
    Engine::Weak<EditorCardField> field;
    // Optional.
    Engine::Weak<ExtraDeckBehaviour> extraDeck;
    Engine::Weak<KeyboardBehaviour> keyboard;
    Engine::Weak<Engine::GameObject> levelConfigPanel;
    Engine::Weak<Engine::GameObject> generatorPanel;
    // The config panel's validation log and level statistics.
    Engine::Weak<Engine::Text> logField;
    Engine::Weak<Engine::Text> infoField;

    // The findings of the key and lock check of the level on the field, one line each.
    static std::vector<std::string> ValidationLines(const EditorCardField& field);
    // The hard-letter and special-card statistics of a level, one line each.
    static std::vector<std::string> InfoLines(const Scheme::LevelData& level);

    void LoadLevel(const Scheme::LevelData& levelData);
    void LoadLevel(const std::string& text);
    void ChangeLevel(bool forward);
    void ValidateLevel();
    void SetLevelInfo();
    void ShowConfig();
    void ShowGenerationPanel();
    void UpdateAlgorithmButton(const Scheme::DeckAlgorithmData* algorithm);
    void UpdateAlgorithmMenu();
    void ChangeDeckAlgorithm(const std::string& algorithmId);
    void ChangeLang();

    const std::vector<Engine::Button*>& DeckAlgorithmButtons() const { return deckAlgorithmButtons_; }
    bool DeckAlgorithmsShown() const { return deckAlgorithmsShown_; }

protected:
    void Start() override;

private:
    // The configuration and the chapters of the editor's language.
    static void LoadLanguageContent();
    // The level of that number as the chapter files hold it; none when there is none.
    static std::optional<Scheme::LevelData> FindLevel(std::int32_t number);
    void ShowLevelNumber(std::int32_t number);
    void ShowFieldLevel();
    void ShowLangCode();

    std::vector<Engine::Button*> deckAlgorithmButtons_;
    bool deckAlgorithmsShown_ = false;
};

}  // namespace Game
