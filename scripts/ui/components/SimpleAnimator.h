#pragma once
// Pulses an image's opacity and an object's scale on a sine wave, after a fade-in, with a random
// phase and speed added at the start.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Graphic.h"

namespace Core {

class SimpleAnimator : public Engine::Component {
public:
    float time = 0;
    float fadeTime = 0;
    float speed = 1;
    float randomizeStart = 0;
    float randomizeSpeed = 0;
    float fadeDelay = 0;
    Engine::Weak<Engine::Graphic> image;
    Engine::Vector2 alpha{0, 1};
    float fadeAlphaTime = 0;
    bool changeScale = false;
    Engine::Vector2 scale{0, 1};
    float fadeScaleTime = 0;
    Engine::Vector2 scaleX{1, 1};
    Engine::Vector2 scaleY{1, 1};

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SimpleAnimator>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    // 0 before the delay, 1 once `length` seconds past it; 1 without a fade.
    float Fade(float length) const;
};

}  // namespace Core
