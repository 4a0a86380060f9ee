#pragma once
// Level 47: one tap on the word finder brings a word's cards to the board, which the player then
// applies.

#include "scripts/tutorial/tutorials/BoosterTutorial.h"

namespace Game {

class TutorialWordFinder : public BoosterTutorial {
public:
    static constexpr std::int32_t TutorialLevel = 47;
    // Long enough for the found word's cards to land on the board.
    static constexpr float FlightSeconds = 1.8f;

    TutorialWordFinder();

    std::string Name() const override { return "TutorialWordFinder"; }
    std::unique_ptr<TutorialScript> RunActions() override;

protected:
    BoosterBehaviour* FindButton() const override;
};

}  // namespace Game
