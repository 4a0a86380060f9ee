#pragma once
// A step that waits a number of seconds of wall-clock time.

#include "scripts/tutorial/TutorialAction.h"

namespace Game {

class WaitAction : public TutorialAction {
public:
    explicit WaitAction(float seconds) { WaitTime(seconds); }
};

}  // namespace Game
