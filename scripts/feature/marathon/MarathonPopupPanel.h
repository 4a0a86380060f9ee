#pragma once
// The marathon's popup after a won level, moving the player's row to the new place: due while a
// marathon runs or waits for its claim and the last win changed the player's place.

namespace Game {

class MarathonPopupPanel {
public:
    MarathonPopupPanel() = delete;

    static bool NeedShow();
};

}  // namespace Game
