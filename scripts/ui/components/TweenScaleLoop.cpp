#include "scripts/ui/components/TweenScaleLoop.h"

#include "engine/anim/TransformTweens.h"
#include "engine/scene/GameObject.h"

namespace Game {

void TweenScaleLoop::Play() {
    Engine::TransformTweens::Scale(Transform(), scale, speed)
        .SetSpeedBased()
        .SetEase(ease)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetLink(Object());
}

}  // namespace Game
