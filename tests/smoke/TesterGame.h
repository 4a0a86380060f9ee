// A tester's development game for the smoke programs of the development tools: started as a
// player with debug on would start it, past the first two levels' tutorials.

#pragma once

#include <optional>

namespace SmokeWindow {

// Opens a new player's store with debug on and the first two level tutorials done (and the given
// current level), installs the tools, loads the main scene and runs until the game has started
// and a second more; whether it started.
bool StartTesterGame(std::optional<int> currentLevel = {});

// Takes away the log popups the smoke environment's store errors raised at the start.
void ClearLogPopups();

}  // namespace SmokeWindow
