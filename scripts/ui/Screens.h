#pragma once
// The builders of every registered panel, keyed by the panel's resource path: a show builds the
// panel's tree from here. Screens not built yet get a placeholder.

namespace Game {

class Screens {
public:
    Screens() = delete;

    // Registers a builder for every panel of UI; again after Engine::Resources::Reset.
    static void Register();
};

}  // namespace Game
