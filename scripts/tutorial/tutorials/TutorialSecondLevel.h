#pragma once
// Level 2: a word that starts with the extra deck's open card, then the clear button and the
// cards goal.

#include "engine/scene/Weak.h"
#include "scripts/tutorial/tutorials/LevelTutorial.h"

namespace Game {

class TutorialSecondLevel : public LevelTutorial {
public:
    static constexpr float FirstWaitSeconds = 0.01f;
    static constexpr int DeckCardOrder = 2;

    TutorialSecondLevel() : LevelTutorial(2) {}

    std::string Name() const override { return "TutorialSecondLevel"; }
    std::unique_ptr<TutorialScript> RunActions() override;

private:
    Result TapNext(int index) { return TapNextCard(cards_[index - 1].Get(), cards_[index].Get()); }

    Engine::Weak<CardBehaviour> cards_[3];
};

}  // namespace Game
