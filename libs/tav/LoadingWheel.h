#pragma once
// A waiting indicator: steps through sprites on its image, or without one turns its object in
// steps, or continuously when it has no step time.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Tav {

class LoadingWheel : public Engine::Component {
public:
    Engine::Weak<Engine::Image> image;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    float stepTime = 0.2f;
    // Degrees per step, or per second when turning continuously.
    float rotationAngle = 120;
    int currentImage = 0;
    float currentAngle = 0;
    float timeElapsed = 0;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<LoadingWheel>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;
};

}  // namespace Tav
