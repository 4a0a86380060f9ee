#pragma once
// Draws a texture through a texture-coordinate rectangle; with a repeating texture a rectangle
// beyond 0..1 tiles it (moving pattern backgrounds).

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace Engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Engine::Rect UvRect() const { return uvRect_; }
    void SetUvRect(Engine::Rect uv);

    MeshPage Page(int index) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

    // Tiles drawn at most along each axis of a repeating texture.
    static constexpr int kMaxTiles = 64;

protected:
    void OnPopulateMesh(VertexStream& stream) override;

private:
    std::shared_ptr<Texture> texture_;
    Engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
