#pragma once
// Turns its object endlessly around the z axis at a speed in degrees per second.

#include <memory>

#include "engine/anim/Ease.h"
#include "engine/scene/Component.h"

namespace Game {

class TweenRotateLoopZ : public Engine::Component {
public:
    float speed = 1;
    Engine::Ease ease = Engine::Ease::Linear;

    // Another call adds another loop.
    void Play();

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TweenRotateLoopZ>(*this);
    }

protected:
    void Start() override { Play(); }
};

}  // namespace Game
