#include "libs/ui/effects/GradientGraphic.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"

namespace VardixGames::UI {

void GradientGraphic::UpdateSetup(bool force) {
    if (force || !graphic)
        graphic = TargetGraphic();
    if (auto* target = graphic.Get())
        target->SetVerticesDirty();
}

void GradientGraphic::ModifyMesh(Engine::VertexStream& stream) {
    auto& vertices = stream.Vertices();
    if (vertices.empty())
        return;
    auto along = [this](const Engine::UIVertex& v) { return direction == Direction::Horizontal ? v.x : v.y; };
    auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(),
                                           [&](const auto& a, const auto& b) { return along(a) < along(b); });
    float smallest = along(*low);
    float largest = along(*high);
    if (smallest == largest)
        return;
    for (Engine::UIVertex& vertex : vertices) {
        Engine::Color tint = gradient.Evaluate((along(vertex) - smallest) / (largest - smallest));
        Engine::Color own = Engine::Color::FromColor32(vertex.color);
        vertex.color =
            Engine::Color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a}.ToColor32();
    }
}

std::unique_ptr<Engine::Component> GradientGraphic::Clone() const {
    return std::make_unique<GradientGraphic>(*this);
}

void GradientGraphic::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(graphic);
}

}  // namespace VardixGames::UI
