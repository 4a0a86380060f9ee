#pragma once
// The shuffler cards on the field, in the order they were spawned: the cards that change their
// letter after every applied word.

#include <vector>

namespace Game {

class ShuffleCardBehaviour;

class ShuffleController {
public:
    void AddShuffleCard(ShuffleCardBehaviour* card);
    void Remove(ShuffleCardBehaviour* card);
    void Clear() { shuffleCards_.clear(); }
    const std::vector<ShuffleCardBehaviour*>& ShuffleCards() const { return shuffleCards_; }

private:
    std::vector<ShuffleCardBehaviour*> shuffleCards_;
};

}  // namespace Game
