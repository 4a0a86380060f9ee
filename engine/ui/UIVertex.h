#pragma once
// One vertex of a UI graphic's mesh: position in the graphic's local space, colour, texture coordinate.

#include "engine/ui/Color32.h"

namespace Engine {

struct UIVertex {
    float x = 0;
    float y = 0;
    Color32 color{255, 255, 255, 255};
    float u = 0;
    float v = 0;

    bool operator==(const UIVertex&) const = default;
};

}  // namespace Engine
