#include "scripts/tutorial/ui/TutorialTapHand.h"

#include <algorithm>
#include <cmath>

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
    // Whole on the screen, bob included: beside a target at an edge it would be cut off.
    const Engine::Vector2 room = Transform().Size();
    const Engine::Vector2 size = rect.Size();
    const float limitX = std::max(0.0f, (room.x - size.x) / 2 - std::abs(animationOffset.x));
    const float limitY = std::max(0.0f, (room.y - size.y) / 2 - std::abs(animationOffset.y));
    Engine::Vector3 from = rect.LocalPosition();
    from.x = std::clamp(from.x, -limitX, limitX);
    from.y = std::clamp(from.y, -limitY, limitY);
    rect.SetLocalPosition(from);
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
