#pragma once
// Level 3: after the player's first word, the stars goal.

#include "scripts/tutorial/tutorials/LevelTutorial.h"

namespace Game {

class TutorialThirdLevel : public LevelTutorial {
public:
    TutorialThirdLevel() : LevelTutorial(3) {}

    std::string Name() const override { return "TutorialThirdLevel"; }
    std::unique_ptr<TutorialScript> RunActions() override;
};

}  // namespace Game
