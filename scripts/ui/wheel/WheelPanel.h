#pragma once
// The daily wheel of fortune. Not built yet: it never asks to be shown unless a test sets
// `needToShow`, and it opens the registry's stand-in.

#include "scripts/ui/UI.h"

namespace Game {

class WheelPanel {
public:
    WheelPanel() = delete;

    static inline bool needToShow = false;

    static bool NeedToShow() { return needToShow; }
    static void Show() { UI::WheelPanel.Show(); }
};

}  // namespace Game
