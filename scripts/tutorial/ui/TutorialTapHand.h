#pragma once
// A pointing hand (or arrow) that bobs towards its target: shown at a world point, it moves by
// `animationOffset` and back, for as long as it is shown.

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"

namespace Engine {
class GameObject;
}

namespace Game {

class TutorialTapHand : public Engine::Component {
public:
    static constexpr float BobSeconds = 0.6f;

    Engine::Vector2 animationOffset;
    Engine::Tween animationTween;
    // The moved rectangle; its size places it beside a target.
    Engine::Weak<Engine::GameObject> hand;

    // At the world point, moved as little as keeps it whole on the screen (the widget covers it).
    void Enable(Engine::Vector3 position);
    void Disable();
};

}  // namespace Game
