#include "scripts/level/KeyCardBehaviour.h"

#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/ui/flying/TransformTweenExtensions.h"
#include "scripts/level/KeyLockSpecialBehaviour.h"
#include "scripts/level/LockCardBehaviour.h"

namespace Game {

void KeyCardBehaviour::UpdateUI() {
    CardBehaviour::UpdateUI();
    if (isThereKey_ && specialBehaviour)
        specialBehaviour->SetColorIndex(cardData_.GetLogicType().second);
}

void KeyCardBehaviour::RemoveFromField() {
    if (isThereKey_)
        UseKey();
    CardBehaviour::RemoveFromField();
}

void KeyCardBehaviour::UseKey() {
    isThereKey_ = false;
    PlayLockOpeningAnimation();
}

void KeyCardBehaviour::PlayLockOpeningAnimation() {
    LockCardBehaviour* lock = lockCard_.Get();
    if (!lock) {
        if (specialBehaviour)
            Engine::Scene::Destroy(&specialBehaviour->Object());
        return;
    }
    if (!specialBehaviour || !lock->specialBehaviour) {
        lock->Unlock();
        return;
    }
    // The symbol travels on its own: the key card may be gone before it lands.
    auto& symbol = specialBehaviour->Object();
    auto& target = lock->specialBehaviour->Object();
    symbol.SetParent(target.Parent(), true);
    KeyLockSpecialBehaviour::SortToTop(symbol, KeyLockSpecialBehaviour::KeyFlightOrder);
    Engine::Weak<LockCardBehaviour> weakLock(lock);
    Engine::Weak<Engine::GameObject> weakSymbol(&symbol);
    VardixGames::UI::TransformTweenExtensions::DoFly2D(symbol.Transform(), target.Transform(),
                                                       KeyLockSpecialBehaviour::KeyFlightSeconds)
        .SetLink(symbol)
        .OnComplete([weakLock, weakSymbol] {
            if (weakSymbol)
                Engine::Scene::Destroy(weakSymbol.Get());
            if (weakLock)
                weakLock->Unlock();
        });
}

void KeyCardBehaviour::PlayKeyHidingAnimation() {
    isThereKey_ = false;
    if (specialBehaviour)
        specialBehaviour->Hide();
}

}  // namespace Game
