#pragma once
// A graphic's mesh as a plain list of triangles (three vertices each), the form mesh modifiers
// rewrite and the renderers draw.

#include <vector>

#include "engine/ui/UIVertex.h"

namespace Engine {

class VertexStream {
public:
    std::vector<UIVertex>& Vertices() { return vertices_; }
    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    std::size_t Size() const { return vertices_.size(); }
    bool Empty() const { return vertices_.empty(); }
    void Clear() { vertices_.clear(); }

    void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);
    // An axis-aligned quad from (x0, y0) to (x1, y1) with texture coordinates (u0, v0) to (u1, v1).
    void AddRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 Color32 color, std::uint16_t page = 0);

private:
    std::vector<UIVertex> vertices_;
};

}  // namespace Engine
