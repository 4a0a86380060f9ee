#pragma once
// The tutorials: made once at start-up and asked by the main menu whether one is due. No tutorial
// exists yet, so none starts and none is current unless a test names one.

#include <string>

#include "scripts/scheme/LevelData.h"

namespace Game {

class TutorialManager {
public:
    TutorialManager() = delete;

    static inline bool isInitialized = false;
    // The name of the running tutorial; empty while none runs. Lives for the process; FreshGame
    // clears it.
    static inline std::string& current = *new std::string;

    static void Init() { isInitialized = true; }
    // Starts the first tutorial due in the menu; none is.
    static void OnEnterMenu() {}
    static bool HasCurrent() { return !current.empty(); }
    // Starts the first tutorial due on the level screen; none is.
    static void OnEnterLevel(const Scheme::LevelData&) {}
};

}  // namespace Game
