#pragma once
// One vertex of a UI graphic's mesh: position in the graphic's local space, colour, texture coordinate, page.

#include <cstdint>

#include "engine/ui/Color32.h"

namespace Engine {

struct UIVertex {
    float x = 0;
    float y = 0;
    Color32 color{255, 255, 255, 255};
    float u = 0;
    float v = 0;
    std::uint16_t page = 0;  // which of the graphic's textures the vertex is drawn with

    bool operator==(const UIVertex&) const = default;
};

}  // namespace Engine
