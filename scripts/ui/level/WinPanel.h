#pragma once
// The screen after a level: the win form with the stars, or the loss form for a level ended
// without a star.

#include "scripts/scheme/LevelData.h"

namespace Game {

class WinPanel {
public:
    WinPanel() = delete;

    // Shows UI::WinPanel with the level and whether it was the player's current one.
    static void Show(const Scheme::LevelData& levelData, bool isItCurrentLevel);
    // The level controller ends its levels here.
    static void Install();
};

}  // namespace Game
