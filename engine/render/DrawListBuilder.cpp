#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/ShapeClipper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

std::uint8_t Scale(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::lround(channel * std::clamp(factor, 0.0f, 1.0f)));
}

// The same outline with y counted down from the screen's top.
RoundedRect ToScreen(const RoundedRect& world, float height) {
    return {{world.bounds.x, height - world.bounds.YMax(), world.bounds.width, world.bounds.height},
            world.radius};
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
        std::optional<ShapeClipper> clipper;
        if (drawn.clipShape)
            clipper.emplace(ToScreen(*drawn.clipShape, screen.y));
        Affine2 toWorld = graphic.Transform().LocalToWorld();
        auto toScreen = [&](const UIVertex& v) {
            Vector2 p = toWorld.ApplyPoint({v.x, v.y});
            Color32 c{Scale(v.color.r, tint.r), Scale(v.color.g, tint.g), Scale(v.color.b, tint.b),
                      Scale(v.color.a, alpha)};
            return DrawVertex{p.x, screen.y - p.y, c, v.u, 1.0f - v.v};
        };
        const auto& vertices = mesh.Vertices();
        int currentPage = -1;
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            // The three corners of a triangle share a page.
            if (vertices[i].page != currentPage) {
                currentPage = vertices[i].page;
                MeshPage page = graphic.Page(currentPage);
                DrawCommand command;
                command.object = &graphic.Object();
                command.firstVertex = list.vertices.size();
                command.texture = std::move(page.texture);
                command.font = page.font;
                command.pixelSize = static_cast<int>(std::lround(page.fontSize * drawn.scale));
                command.text = std::move(page.text);
                if (page.outline > 0)
                    command.outline = std::max(1, static_cast<int>(std::lround(page.outline * drawn.scale)));
                command.clip = clip;
                list.commands.push_back(std::move(command));
            }
            std::size_t before = list.vertices.size();
            DrawVertex a = toScreen(vertices[i]), b = toScreen(vertices[i + 1]),
                       c = toScreen(vertices[i + 2]);
            if (clipper) {
                clipper->Clip(a, b, c, list.vertices);
            } else {
                list.vertices.insert(list.vertices.end(), {a, b, c});
            }
            list.commands.back().vertexCount += list.vertices.size() - before;
        }
    }
    // Pieces wholly outside a shaped mask leave commands with nothing to draw.
    std::erase_if(list.commands, [](const DrawCommand& c) { return c.vertexCount == 0; });
    return list;
}

}  // namespace Engine
