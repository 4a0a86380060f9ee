#pragma once
// One frame of UI as the renderer draws it: vertices in screen pixels (origin top left, y down,
// texture v down) and commands that each draw a run of them with one texture or line of text,
// optionally clipped, in draw order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Color32.h"
#include "engine/ui/Texture.h"

namespace Engine {

class Font;
class GameObject;

struct DrawVertex {
    float x = 0;
    float y = 0;
    Color32 color;
    float u = 0;
    float v = 0;
};

struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    const GameObject* object = nullptr;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::shared_ptr<Texture> texture;
    const Font* font = nullptr;  // with pixelSize and text: a line rasterised by the renderer
    int pixelSize = 0;
    std::string text;
    int outline = 0;  // with a line of text: draw the outline this many pixels wide instead
    std::optional<ClipRect> clip;
};

struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<DrawVertex> vertices;
    std::vector<DrawCommand> commands;
};

}  // namespace Engine
