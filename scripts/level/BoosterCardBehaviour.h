#pragma once
// A card a booster put on the board: taken off, it flies back to the booster button and the
// booster's use is cancelled.

#include "engine/base/Delegate.h"
#include "engine/scene/Vector2.h"
#include "scripts/level/CardBehaviour.h"

namespace Game {

class BoosterCardBehaviour : public CardBehaviour {
public:
    static constexpr float RemoveDelaySeconds = 0.5f;

    // Gives the booster's use back; the booster that made the card sets it, and it goes with
    // the booster.
    Engine::Action cancelBooster;

    void SetPreviousPosition(Engine::Vector2 position) { previousPosition_ = position; }
    void ReturnCard() override;

private:
    void RemoveSelf() { RemoveCard(); }

    Engine::Vector2 previousPosition_;
};

}  // namespace Game
