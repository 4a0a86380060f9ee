#include "libs/ui/effects/SoftShadow.h"

#include <vector>

namespace VardixGames::UI {

void SoftShadow::effectColor(Engine::Color value) {
    shadowColor = value;
    SetGraphicDirty();
}

void SoftShadow::EffectDistance(Engine::Vector2 value) {
    shadowDistance = value;
    SetGraphicDirty();
}

void SoftShadow::ShadowSpread(Engine::Vector2 value) {
    shadowSpread = value;
    SetGraphicDirty();
}

void SoftShadow::Iterations(int value) {
    iterations = value;
    SetGraphicDirty();
}

void SoftShadow::useGraphicAlpha(bool value) {
    m_UseGraphicAlpha = value;
    SetGraphicDirty();
}

void SoftShadow::ModifyMesh(Engine::VertexStream& stream) {
    if (iterations <= 0)
        return;
    std::vector<Engine::UIVertex> own = std::move(stream.Vertices());
    std::vector<Engine::UIVertex>& mesh = stream.Vertices();
    mesh.clear();
    mesh.reserve(own.size() * static_cast<std::size_t>(iterations + 1));
    Engine::Color32 color = shadowColor.ToColor32();
    color.a = static_cast<std::uint8_t>(color.a / iterations);
    for (int i = 0; i < iterations; ++i) {
        float m = static_cast<float>(i) / static_cast<float>(iterations);
        float growX = 1 + 0.01f * m * shadowSpread.x;
        float growY = 1 + 0.01f * m * shadowSpread.y;
        for (Engine::UIVertex vertex : own) {
            vertex.x = vertex.x * growX + m * shadowDistance.x;
            vertex.y = vertex.y * growY + m * shadowDistance.y;
            vertex.color = color;
            mesh.push_back(vertex);
        }
    }
    mesh.insert(mesh.end(), own.begin(), own.end());
}

}  // namespace VardixGames::UI
