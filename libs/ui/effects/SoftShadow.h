#pragma once
// A blurred drop shadow under a graphic: several faint copies of its mesh, each farther off and
// a little larger, sharing the shadow's opacity.

#include <memory>

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/MeshModifier.h"

namespace VardixGames::UI {

class SoftShadow : public Engine::MeshModifier {
public:
    Engine::Color shadowColor{0, 0, 0, 0.5f};
    Engine::Vector2 shadowDistance{1, -1};
    bool m_UseGraphicAlpha = true;
    int iterations = 5;
    // Growth of the farthest copy, in hundredths of the vertex coordinates.
    Engine::Vector2 shadowSpread{1, 1};

    Engine::Color effectColor() const { return shadowColor; }
    void effectColor(Engine::Color value);
    Engine::Vector2 EffectDistance() const { return shadowDistance; }
    void EffectDistance(Engine::Vector2 value);
    Engine::Vector2 ShadowSpread() const { return shadowSpread; }
    void ShadowSpread(Engine::Vector2 value);
    int Iterations() const { return iterations; }
    void Iterations(int value);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void useGraphicAlpha(bool value);

    void ModifyMesh(Engine::VertexStream& stream) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SoftShadow>(*this); }
};

}  // namespace VardixGames::UI
