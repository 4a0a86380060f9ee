#pragma once
// Plugs the development tools into the game's one way in to them; development builds call it
// before the main scene is made.

namespace Game {

class DebugTools {
public:
    DebugTools() = delete;

    static void Install();
};

}  // namespace Game
