#include "scripts/level/DeckCardBehaviour.h"

#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"

namespace Game {

bool DeckCardBehaviour::Covered() const {
    return extraDeck_ && extraDeck_->IsInPile(*this);
}

void DeckCardBehaviour::ReturnCard() {
    const auto from = Transform().Position();
    if (extraDeck_)
        extraDeck_->ReturnCard(*this);
    FlyFrom({from.x, from.y});
    OnCardReturn.Fire();
}

void DeckCardBehaviour::OnPointerClick(Engine::PointerEventData&) {
    if (!IsEnableInput || !extraDeck_)
        return;
    if (IsOnInputBoard()) {
        InputBoard()->RemoveCards(this);
        return;
    }
    if (Covered())
        extraDeck_->DrawNextCard(0);
    else
        extraDeck_->UseTopCard();
}

}  // namespace Game
