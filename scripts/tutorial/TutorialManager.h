#pragma once
// The tutorials: made once at start-up and asked by the main menu whether one is due. No tutorial
// exists yet, so none is ever current.

namespace Game {

class TutorialManager {
public:
    TutorialManager() = delete;

    static inline bool isInitialized = false;

    static void Init() { isInitialized = true; }
    // Starts the first tutorial due in the menu; none is.
    static void OnEnterMenu() {}
    static bool HasCurrent() { return false; }
};

}  // namespace Game
