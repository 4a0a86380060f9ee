#pragma once
// A card of the extra deck: face down in the pile until it is opened, then a letter card the
// player moves to the input board like an open field card.

#include "scripts/level/CardBehaviour.h"

namespace Game {

class ExtraDeckBehaviour;

class DeckCardBehaviour : public CardBehaviour {
public:
    void Init(ExtraDeckBehaviour* extraDeck) { extraDeck_ = extraDeck; }
    ExtraDeckBehaviour* ExtraDeck() const { return extraDeck_; }

    // While the card lies in its deck's pile.
    bool Covered() const override;
    // Back from the input board to the top of the opened cards.
    void ReturnCard() override;
    // On the board: back with every later card; in the pile: opens the next card; open: the
    // current card goes to the board.
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    ExtraDeckBehaviour* extraDeck_ = nullptr;
};

}  // namespace Game
