#pragma once
// The marathon's results popup. The marathon keeps no reward state yet, so it never asks to be
// shown unless a test sets `needShow`; its panel is the registry's stand-in.

namespace Game {

class MarathonEndPanel {
public:
    MarathonEndPanel() = delete;

    static inline bool needShow = false;

    static bool NeedShow() { return needShow; }
};

}  // namespace Game
