#include "scripts/level/LockCardBehaviour.h"

#include "scripts/core/Application.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/KeyLockSpecialBehaviour.h"

namespace Game {

void LockCardBehaviour::UpdateUI() {
    CardBehaviour::UpdateUI();
    if (specialBehaviour)
        specialBehaviour->SetColorIndex(cardData_.GetLogicType().second);
}

void LockCardBehaviour::Unlock() {
    isLocked_ = false;
    if (specialBehaviour)
        specialBehaviour->Dissolve();
    Application::snd().lockUnlock.PlayEffect();
}

void LockCardBehaviour::RemoveLeftoverKey() {
    if (auto* key = keyCard_.Get(); key && key->IsThereKey())
        key->PlayKeyHidingAnimation();
}

void LockCardBehaviour::RemoveFromField() {
    RemoveLeftoverKey();
    CardBehaviour::RemoveFromField();
}

}  // namespace Game
