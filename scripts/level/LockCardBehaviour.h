#pragma once
// A lock card: it lies open but ignores taps until the symbol of its key has arrived.

#include "engine/scene/Weak.h"
#include "scripts/level/CardBehaviour.h"

namespace Game {

class KeyCardBehaviour;
class KeyLockSpecialBehaviour;

class LockCardBehaviour : public CardBehaviour {
public:
    Engine::Weak<KeyLockSpecialBehaviour> specialBehaviour;

    bool IsLocked() const { return isLocked_; }
    KeyCardBehaviour* KeyCard() const { return keyCard_.Get(); }

    void SetKeyCard(KeyCardBehaviour* card) { keyCard_ = card; }
    void Unlock();
    // A key still carrying its symbol hides it: this lock is gone.
    void RemoveLeftoverKey();

    bool IsCardLogicActive() const override { return !Covered() && !isLocked_; }
    void UpdateUI() override;
    void RemoveFromField() override;

private:
    Engine::Weak<KeyCardBehaviour> keyCard_;
    bool isLocked_ = true;
};

}  // namespace Game
