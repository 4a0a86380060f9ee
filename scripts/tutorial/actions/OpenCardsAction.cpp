/*
 * Builds one polled condition out of the cards' state and an optional extra check, holding the
 * cards weakly because they may be destroyed during the wait.
 */
#include "scripts/tutorial/actions/OpenCardsAction.h"

#include <algorithm>

#include "scripts/level/CardBehaviour.h"

namespace Game {

OpenCardsAction::OpenCardsAction(std::vector<Engine::Weak<CardBehaviour>> cards,
                                 std::function<bool()> condition) {
    WaitPredicate([cards = std::move(cards), condition = std::move(condition)] {
        // With no cards this is true at once, leaving the extra condition to decide.
        const bool active = std::all_of(
            cards.begin(), cards.end(),
            [](const Engine::Weak<CardBehaviour>& card) { return !card || card->IsCardActive(); });
        return active && (!condition || condition());
    });
}

}  // namespace Game
