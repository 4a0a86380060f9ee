#pragma once
// What the level editor keeps across its scenes: the level handed to a test play and the editor's
// language. A test play runs on the game's own level screen in this process; when that level ends
// (won, lost or left) the editor scene comes back with the level on its field.

#include <optional>
#include <string>

#include "scripts/scheme/LevelData.h"

namespace Game {

class LevelEditorController {
public:
    LevelEditorController() = delete;

    static constexpr const char* MainScene = "Scenes/Main";
    static constexpr const char* EditorScene = "Scenes/LevelEditor";

    // None until the first test play. Both live for the process; FreshGame resets them.
    static inline std::optional<Scheme::LevelData>& LevelData = *new std::optional<Scheme::LevelData>;
    // "ru" or "en": the alphabet, the word lists and the chapters the editor works on.
    static inline std::string& LangCode = *new std::string("ru");

    static void PlayTestLevel(const Scheme::LevelData& levelData);
    // The level screen and whatever opened over it close, and the editor scene is loaded.
    static void OpenLevelEditor(bool success);

    static void Reset();
};

}  // namespace Game
