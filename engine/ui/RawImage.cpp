#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Cuts [from, to] of texture space at whole numbers into slices each within one tile.
struct Slice {
    float start, end;  // fractions 0..1 along the rectangle
    float from, to;    // texture coordinates within the tile, 0..1
};

std::vector<Slice> Cut(float from, float to) {
    std::vector<Slice> slices;
    float span = to - from;
    if (span == 0)
        return slices;
    float low = std::min(from, to);
    float high = std::max(from, to);
    float cell = std::floor(low);
    for (int n = 0; cell < high && n < RawImage::kMaxTiles; ++n, cell += 1) {
        float a = std::max(low, cell);
        float b = std::min(high, cell + 1);
        if (b <= a)
            continue;
        Slice slice{(a - from) / span, (b - from) / span, a - cell, b - cell};
        if (span < 0)
            std::swap(slice.from, slice.to);
        slices.push_back(slice);
    }
    return slices;
}

}  // namespace

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    Change(texture_, std::move(texture));
}

void RawImage::SetUvRect(Engine::Rect uv) {
    Change(uvRect_, uv);
}

MeshPage RawImage::Page(int) const {
    return {texture_, nullptr, 0, {}};
}

void RawImage::OnPopulateMesh(VertexStream& stream) {
    Engine::Rect r = Transform().Rect();
    Color32 color = GetColor().ToColor32();
    float u0 = uvRect_.XMin(), u1 = uvRect_.XMax(), v0 = uvRect_.YMin(), v1 = uvRect_.YMax();
    bool repeat = texture_ && texture_->Wrap() == TextureWrap::Repeat;
    if (!repeat) {
        stream.AddRect(r.XMin(), r.YMin(), r.XMax(), r.YMax(), std::clamp(u0, 0.0f, 1.0f),
                       std::clamp(v0, 0.0f, 1.0f), std::clamp(u1, 0.0f, 1.0f), std::clamp(v1, 0.0f, 1.0f),
                       color);
        return;
    }
    // Renderers clamp texture coordinates, so a repeat is drawn as one quad per tile.
    for (const Slice& column : Cut(u0, u1)) {
        for (const Slice& row : Cut(v0, v1)) {
            stream.AddRect(r.x + r.width * column.start, r.y + r.height * row.start,
                           r.x + r.width * column.end, r.y + r.height * row.end, column.from, row.from,
                           column.to, row.to, color);
        }
    }
}

}  // namespace Engine
