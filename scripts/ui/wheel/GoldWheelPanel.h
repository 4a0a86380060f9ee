#pragma once
// The gold wheel, spun with a "gold_spin" item. Not built yet: its stand-in cannot spend the item,
// so asking by the item would open it again after every close; it asks to be shown only when a
// test sets `needToShow`.

#include "scripts/ui/UI.h"

namespace Game {

class GoldWheelPanel {
public:
    GoldWheelPanel() = delete;

    static inline bool needToShow = false;

    static bool NeedToShow() { return needToShow; }
    // `fromBank`: opened from the bank rather than by the menu.
    static void Show(bool fromBank) { UI::GoldWheelPanel.Show({fromBank}); }
};

}  // namespace Game
