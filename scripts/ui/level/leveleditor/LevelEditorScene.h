#pragma once
// The level editor scene's objects: the tool bar, the editor field with its layer controls,
// trash, special-kind bar and keyboard, and the config and generator panels, all wired to the
// scene's controller.

namespace Engine {
class GameObject;
}

namespace Game {

class LevelEditorScene {
public:
    LevelEditorScene() = delete;

    static constexpr float CellSize = 90.0f;
    static constexpr float CardSize = 2 * CellSize;
    // The field's cells, as on the level screen.
    static constexpr int FieldColumns = 11;
    static constexpr int FieldRows = 13;

    static Engine::GameObject* Build();
};

}  // namespace Game
