#include "scripts/ui/components/TweenRotateLoopZ.h"

#include "engine/anim/TransformTweens.h"
#include "engine/scene/GameObject.h"

namespace Game {

void TweenRotateLoopZ::Play() {
    Engine::TransformTweens::RotateZ(Transform(), Transform().LocalRotationZ() + 360, speed)
        .SetSpeedBased()
        .SetEase(ease)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetLink(Object());
}

}  // namespace Game
