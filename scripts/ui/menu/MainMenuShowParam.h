#pragma once
// What the main menu is shown with: how long it waits before its popups, and whether the player
// comes from a won level.

namespace Game {

struct MainMenuShowParam {
    float animationDelay = 0;
    bool afterLevelWin = false;
};

}  // namespace Game
