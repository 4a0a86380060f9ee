#include "scripts/tutorial/ui/PlaceHint.h"

#include "engine/anim/Tweens.h"
#include "engine/app/Input.h"
#include "engine/scene/GameObject.h"
#include "libs/ui/flying/TransformTweenExtensions.h"

namespace Game {

namespace {

constexpr float kPowerPerpendicular = -0.1f;
constexpr float kPowerDirection = 0.1f;
constexpr float kSide = -1;

}  // namespace

void PlaceHint::Update() {
    if (container && container->ActiveSelf() != isVisible) {
        container->SetActive(isVisible);
        if (isVisible)
            StartAnimation();
    }
    isVisible = !Engine::Input::PointerHeld();
}

void PlaceHint::StartAnimation() {
    Clear();
    if (!container)
        return;
    Engine::RectTransform& rect = container->Transform();
    const Engine::Vector2 end{endPosition.x, endPosition.y};
    sequence = Engine::Tweens::NewSequence();
    sequence
        .AppendCallback([target = container] {
            if (target)
                target->Transform().SetLocalPosition({0, 0, 0});
        })
        .Append(VardixGames::UI::TransformTweenExtensions::DoLocalFly2D(
                    rect, {}, end, FlySeconds, kPowerPerpendicular, kPowerDirection, kSide)
                    .SetEase(Engine::Ease::InOutQuad))
        .AppendInterval(RestSeconds)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetLink(*this);
}

void PlaceHint::Clear() {
    sequence.Kill();
}

}  // namespace Game
