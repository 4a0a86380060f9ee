#pragma once
// Scrolls a repeating texture across a raw image at its native pixel size times a scale.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"

namespace VardixGames::UI {

class UVMover : public Engine::Component {
public:
    // Texture widths per second.
    Engine::Vector2 speed{0.05f, 0.05f};
    float scale = 1;
    Engine::Weak<Engine::RawImage> image;
    const Engine::Texture* currentTexture = nullptr;
    // How many times the texture fits across the image.
    Engine::Vector2 patternCalc;
    Engine::Vector2 patternPosition;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UVMover>(*this); }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace VardixGames::UI
