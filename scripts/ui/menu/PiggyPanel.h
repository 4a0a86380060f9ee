#pragma once
// The piggy bank's popup. Its screen is the registry's stand-in for now, so showing it records
// the showing in the profile here rather than in the screen's own show.

namespace Game {

class PiggyPanel {
public:
    PiggyPanel() = delete;

    static void Show();
};

}  // namespace Game
