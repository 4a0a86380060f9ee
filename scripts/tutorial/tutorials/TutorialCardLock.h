#pragma once
// Lock and key cards: the face-up locks, then the face-up keys.

#include "scripts/tutorial/tutorials/CardTutorial.h"

namespace Game {

class TutorialCardLock : public CardTutorial {
public:
    TutorialCardLock() : CardTutorial("#tutorial_card_lock", {IsItUncoveredLockCard, IsItUncoveredKeyCard}) {}

    std::string Name() const override { return "TutorialCardLock"; }
};

}  // namespace Game
