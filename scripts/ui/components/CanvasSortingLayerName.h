#pragma once
// Puts the canvas on its object on a named sorting layer.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Canvas.h"

namespace Game {

class CanvasSortingLayerName : public Engine::Component {
public:
    std::string sortingLayerName = "LevelField";
    Engine::Weak<Engine::Canvas> canvas;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
};

}  // namespace Game
