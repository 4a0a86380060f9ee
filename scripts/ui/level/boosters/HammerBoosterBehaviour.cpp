/*
 * Blocks the hammer button when there is nothing to smash and opens the overlay when the hammer is
 * applied.
 */
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"

#include <algorithm>

#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterOverlay.h"

namespace Game {

bool HammerBoosterBehaviour::IsDisabled() const {
    if (ClosedOrIdle())
        return true;
    auto* holder = Boosters();
    if (!holder || !holder->field || !holder->inputBoard)
        return true;
    const auto& board = *holder->inputBoard;
    if (board.InputCards().empty())
        return false;
    const auto& field = *holder->field;
    // More cards left than the board has room for means some still lie on the field, so the walk
    // below is needed only at or under the limit, where every card may be on the board.
    if (field.LeftCardsCount() > board.lettersLimit)
        return false;
    return std::ranges::all_of(field.Cards(),
                               [](const CardBehaviour* card) { return card->IsOnInputBoard(); });
}

void HammerBoosterBehaviour::Apply() {
    BoosterBehaviour::Apply();
    if (auto* holder = Boosters(); holder && holder->hammerOverlay)
        holder->hammerOverlay->Show();
}

}  // namespace Game
