#pragma once
// Tints a graphic's vertices with a colour gradient along its width or height.

#include <memory>

#include "engine/scene/Weak.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshModifier.h"

namespace VardixGames::UI {

class GradientGraphic : public Engine::MeshModifier {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    Direction direction = Direction::Horizontal;
    Engine::Gradient gradient;
    Engine::Weak<Engine::Graphic> graphic;

    // Code that changes the gradient or the direction calls this; `force` finds the graphic again.
    void UpdateSetup(bool force = false);

    void ModifyMesh(Engine::VertexStream& stream) override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace VardixGames::UI
