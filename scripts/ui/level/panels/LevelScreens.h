#pragma once
// Registers the builders of the popups around a level and hooks the level's end to the win panel.

namespace Game {

class LevelScreens {
public:
    LevelScreens() = delete;

    static void Register();
};

}  // namespace Game
