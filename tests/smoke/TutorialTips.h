// What the tutorial screenshot programs share: the run of a new player's game in a window, the
// numbered shots, the overlay's tip on the screen and one answer to it, as a player would give.

#pragma once

#include <functional>
#include <string>

namespace Game {
class TutorialPanel;
}

namespace TutorialTips {

// The program's main: with the arguments OUTPUT_FOLDER LANGUAGE, a new player in that language
// starts the game in a window and `run` follows it; 0 when it returned true and every shot was
// written. The folder keeps only this run's shots.
int Main(int argc, char** argv, const char* program, const std::function<bool()>& run);
// The screen as a PNG in the folder, named "<number>_<name>.png" in the order taken.
void Shot(const std::string& name);
int ShotCount();

Game::TutorialPanel* Panel();
// The tip's key while it shows, else empty.
std::string TipKey();
bool HandShown();
// A tap on the tip's OK, else where the hand points, else on the apply button; false when there
// is nothing to tap.
bool Answer();

}  // namespace TutorialTips
