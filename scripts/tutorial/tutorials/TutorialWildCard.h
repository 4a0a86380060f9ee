#pragma once
// Level 11: the wild card goes onto the board with one tap, then five field cards follow it into a
// word (in English the wild card counts as F, making FLIGHT) and the word is applied.

#include "engine/scene/Weak.h"
#include "scripts/tutorial/tutorials/BoosterTutorial.h"

namespace Game {

class TutorialWildCard : public BoosterTutorial {
public:
    static constexpr std::int32_t TutorialLevel = 11;
    static constexpr int CardCount = 5;

    TutorialWildCard();

    std::string Name() const override { return "TutorialWildCard"; }
    std::unique_ptr<TutorialScript> RunActions() override;

protected:
    BoosterBehaviour* FindButton() const override;

private:
    // The five cards by the language's letters; false when one is missing.
    bool FindCards();
    Result TapNext(int index) { return TapNextCard(cards_[index - 1].Get(), cards_[index].Get()); }

    Engine::Weak<CardBehaviour> cards_[CardCount];
};

}  // namespace Game
