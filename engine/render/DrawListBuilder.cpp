#include "engine/render/DrawListBuilder.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

std::uint8_t Scale(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::lround(channel * std::clamp(factor, 0.0f, 1.0f)));
}

ClipRect ToScreen(const Rect& world, int height) {
    int x0 = static_cast<int>(std::floor(world.XMin()));
    int x1 = static_cast<int>(std::ceil(world.XMax()));
    int top = static_cast<int>(std::floor(height - world.YMax()));
    int bottom = static_cast<int>(std::ceil(height - world.YMin()));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

}  // namespace

DrawList DrawListBuilder::Build(Vector2 screen) {
    DrawList list;
    list.width = static_cast<int>(screen.x);
    list.height = static_cast<int>(screen.y);
    for (const DrawnGraphic& drawn : DrawOrder::Collect()) {
        Graphic& graphic = *drawn.graphic;
        Color tint = graphic.Tint();
        float alpha = tint.a * drawn.alpha;
        if (!drawn.visible || alpha <= 0)
            continue;
        const VertexStream& mesh = graphic.Mesh();
        if (mesh.Empty())
            continue;
        std::optional<ClipRect> clip;
        if (drawn.clip) {
            clip = ToScreen(*drawn.clip, list.height);
            if (clip->width == 0 || clip->height == 0)
                continue;
        }
        Affine2 toWorld = graphic.Transform().LocalToWorld();
        const auto& vertices = mesh.Vertices();
        int currentPage = -1;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const UIVertex& v = vertices[i];
            if (v.page != currentPage) {
                currentPage = v.page;
                MeshPage page = graphic.Page(v.page);
                DrawCommand command;
                command.object = &graphic.Object();
                command.firstVertex = list.vertices.size();
                command.texture = std::move(page.texture);
                command.font = page.font;
                command.pixelSize = static_cast<int>(std::lround(page.fontSize * drawn.scale));
                command.text = std::move(page.text);
                command.clip = clip;
                list.commands.push_back(std::move(command));
            }
            Vector2 p = toWorld.ApplyPoint({v.x, v.y});
            Color32 c{Scale(v.color.r, tint.r), Scale(v.color.g, tint.g), Scale(v.color.b, tint.b),
                      Scale(v.color.a, alpha)};
            list.vertices.push_back({p.x, screen.y - p.y, c, v.u, 1.0f - v.v});
            ++list.commands.back().vertexCount;
        }
    }
    return list;
}

}  // namespace Engine
