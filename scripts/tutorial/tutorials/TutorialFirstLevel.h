#pragma once
// Level 1: tap the letters of a first word, apply it, see the cards goal, then a second word.
// The HUD, the extra deck and the goal stay hidden while it runs.

#include "engine/scene/Weak.h"
#include "scripts/tutorial/tutorials/LevelTutorial.h"

namespace Game {

class TutorialFirstLevel : public LevelTutorial {
public:
    TutorialFirstLevel() : LevelTutorial(1) {}

    std::string Name() const override { return "TutorialFirstLevel"; }
    std::unique_ptr<TutorialScript> RunActions() override;

private:
    Result TapNext(int index) { return TapNextCard(cards_[index - 1].Get(), cards_[index].Get()); }

    Engine::Weak<CardBehaviour> cards_[3];
};

}  // namespace Game
