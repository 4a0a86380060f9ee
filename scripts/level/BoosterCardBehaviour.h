#pragma once
// A card a booster put on the board: taken off, it flies back to the booster button and the
// booster's use is cancelled.

#include "engine/scene/Vector2.h"
#include "scripts/level/CardBehaviour.h"

namespace Game {

class BoosterCardBehaviour : public CardBehaviour {
public:
    static constexpr float RemoveDelaySeconds = 0.5f;

    void SetPreviousPosition(Engine::Vector2 position) { previousPosition_ = position; }
    void ReturnCard() override;

protected:
    // Gives the booster back; false when the screen has no such booster.
    virtual bool CancelBooster() { return false; }

private:
    void RemoveSelf() { RemoveCard(); }

    Engine::Vector2 previousPosition_;
};

}  // namespace Game
