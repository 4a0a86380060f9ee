#pragma once
// Shuffler cards: the face-up shuffler cards.

#include "scripts/tutorial/tutorials/CardTutorial.h"

namespace Game {

class TutorialCardShuffle : public CardTutorial {
public:
    TutorialCardShuffle() : CardTutorial("#tutorial_card_shuffle", {IsItUncoveredShufflerCard}) {}

    std::string Name() const override { return "TutorialCardShuffle"; }
};

}  // namespace Game
