#include "scripts/tutorial/ui/TutorialTapHand.h"

#include "engine/anim/TransformTweens.h"
#include "engine/scene/GameObject.h"

namespace Game {

void TutorialTapHand::Enable(Engine::Vector3 position) {
    animationTween.Kill();
    Object().SetActive(true);
    if (!hand)
        return;
    Engine::RectTransform& rect = hand->Transform();
    rect.SetPosition(position);
    const Engine::Vector3 from = rect.LocalPosition();
    animationTween = Engine::TransformTweens::LocalMove(
                         rect, {from.x + animationOffset.x, from.y + animationOffset.y, 0}, BobSeconds)
                         .SetLoops(-1, Engine::LoopType::Yoyo)
                         .SetLink(*this);
}

void TutorialTapHand::Disable() {
    Object().SetActive(false);
    animationTween.Kill();
}

}  // namespace Game
