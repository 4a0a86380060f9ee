#pragma once
// Registers the marathon's panels and lets the marathon present the goods of a prize.

namespace Game {

class MarathonScreens {
public:
    MarathonScreens() = delete;

    static void Register();
};

}  // namespace Game
