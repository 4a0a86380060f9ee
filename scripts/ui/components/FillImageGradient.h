#pragma once
// Colours a filled image by its fill amount: a bar that changes colour as it fills.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"

namespace Game {

class FillImageGradient : public Engine::Component {
public:
    bool autoUpdate = true;
    Engine::Gradient gradient;
    Engine::Weak<Engine::Image> image;

    // -1: the image's own fill amount.
    void UpdateColor(float overrideFillAmount = -1);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Game
