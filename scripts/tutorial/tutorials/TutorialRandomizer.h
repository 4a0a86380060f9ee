#pragma once
// Level 36: one tap on the randomizer gives the field cards new letters.

#include "scripts/tutorial/tutorials/BoosterTutorial.h"

namespace Game {

class TutorialRandomizer : public BoosterTutorial {
public:
    static constexpr std::int32_t TutorialLevel = 36;

    TutorialRandomizer();

    std::string Name() const override { return "TutorialRandomizer"; }
    std::unique_ptr<TutorialScript> RunActions() override;

protected:
    BoosterBehaviour* FindButton() const override;
};

}  // namespace Game
