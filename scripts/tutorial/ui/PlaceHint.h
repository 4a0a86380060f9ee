#pragma once
// A looping "fly there" hint: its container flies on a bent path from its place to
// `endPosition`, rests, and starts over. It hides while the pointer is held and starts over
// when shown again, one frame late. Nothing in the game starts one yet.

#include "engine/anim/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"

namespace Engine {
class GameObject;
}

namespace Game {

class PlaceHint : public Engine::Component {
public:
    static constexpr float FlySeconds = 2.0f;
    static constexpr float RestSeconds = 0.5f;

    Engine::Weak<Engine::GameObject> container;
    // Its x and y are where the container flies to.
    Engine::Vector3 endPosition;
    Engine::Sequence sequence;
    bool isVisible = true;

    void StartAnimation();
    void Clear();

protected:
    void Update() override;
};

}  // namespace Game
