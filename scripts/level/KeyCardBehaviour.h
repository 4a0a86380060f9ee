#pragma once
// A key card: a letter card carrying the key symbol of its pair. When it leaves the field the
// symbol flies to its lock and opens it.

#include "engine/scene/Weak.h"
#include "scripts/level/CardBehaviour.h"

namespace Game {

class KeyLockSpecialBehaviour;
class LockCardBehaviour;

class KeyCardBehaviour : public CardBehaviour {
public:
    Engine::Weak<KeyLockSpecialBehaviour> specialBehaviour;

    bool IsThereKey() const { return isThereKey_; }
    LockCardBehaviour* LockCard() const { return lockCard_.Get(); }

    void SetLockCard(LockCardBehaviour* card) { lockCard_ = card; }
    // The symbol leaves for the lock without the card leaving the field.
    void UseKey();
    void PlayLockOpeningAnimation();
    // The lock left first: the symbol fades and the card plays as a plain letter.
    void PlayKeyHidingAnimation();

    void UpdateUI() override;
    void RemoveFromField() override;

private:
    Engine::Weak<LockCardBehaviour> lockCard_;
    bool isThereKey_ = true;
};

}  // namespace Game
