#pragma once
// Puts the wheels into the game: their panels' builders, the menu's chain steps for them and the
// wheel button in the menu, which lies below and reaches them through its hooks.

namespace Game {

class WheelScreens {
public:
    WheelScreens() = delete;

    static void Install();
};

}  // namespace Game
