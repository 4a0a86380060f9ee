#pragma once
// Reuse cards: the face-up reuse cards.

#include "scripts/tutorial/tutorials/CardTutorial.h"

namespace Game {

class TutorialCardReuse : public CardTutorial {
public:
    TutorialCardReuse() : CardTutorial("#tutorial_card_reuse", {IsItUncoveredReuseCard}) {}

    std::string Name() const override { return "TutorialCardReuse"; }
};

}  // namespace Game
