#pragma once
// Pulses its object's scale to a size and back, endlessly, at a speed in scale units per second.

#include <memory>

#include "engine/anim/Ease.h"
#include "engine/scene/Component.h"

namespace Game {

class TweenScaleLoop : public Engine::Component {
public:
    float speed = 1;
    float scale = 1.1f;
    Engine::Ease ease = Engine::Ease::Linear;

    // Another call adds another loop.
    void Play();

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TweenScaleLoop>(*this);
    }

protected:
    void Start() override { Play(); }
};

}  // namespace Game
