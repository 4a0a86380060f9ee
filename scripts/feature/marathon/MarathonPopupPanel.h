#pragma once
// The marathon's popup after a won level, showing the player's new place. Until the marathon is
// built there is never a place to show.

namespace Game {

class MarathonPopupPanel {
public:
    MarathonPopupPanel() = delete;

    static bool NeedShow() { return false; }
};

}  // namespace Game
