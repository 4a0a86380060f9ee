#pragma once
// Turns the UI's draw order into a draw list: each visible graphic's mesh carried to screen
// pixels, its colours multiplied by its tint and canvas-group alpha, split by texture page, cut to
// the outline of a shaped mask above it.

#include "engine/render/DrawList.h"
#include "engine/scene/Vector2.h"

namespace Engine {

class DrawListBuilder {
public:
    static DrawList Build(Vector2 screen);
};

}  // namespace Engine
