#include "scripts/level/ShuffleController.h"

#include <algorithm>

namespace Game {

void ShuffleController::AddShuffleCard(ShuffleCardBehaviour* card) {
    if (card && std::find(shuffleCards_.begin(), shuffleCards_.end(), card) == shuffleCards_.end())
        shuffleCards_.push_back(card);
}

void ShuffleController::Remove(ShuffleCardBehaviour* card) {
    std::erase(shuffleCards_, card);
}

}  // namespace Game
