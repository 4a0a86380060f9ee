#pragma once
// The program as a level editor (development builds): the main scene's services start as usual,
// then the editor scene opens in place of the preloader, on a store of its own, with no tutorial
// and no analytics, so test plays never touch the player's profile.

namespace Game {

class LevelEditorMode {
public:
    LevelEditorMode() = delete;

    // After the main scene is made and before its first frame.
    static void Install();
    // What the preloader would load that the editor and its test plays need, then the editor
    // scene; the main scene's objects stay for the test plays.
    static void Start();
};

}  // namespace Game
