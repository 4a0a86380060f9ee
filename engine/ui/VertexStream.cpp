#include "engine/ui/VertexStream.h"

namespace Engine {

void VertexStream::AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void VertexStream::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

void VertexStream::AddRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                           Color32 color, std::uint16_t page) {
    AddQuad({x0, y0, color, u0, v0, page}, {x0, y1, color, u0, v1, page}, {x1, y1, color, u1, v1, page},
            {x1, y0, color, u1, v0, page});
}

}  // namespace Engine
