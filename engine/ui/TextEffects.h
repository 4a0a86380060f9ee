#pragma once
// Contrast effects of a text, drawn by the renderer behind its glyphs: an outline traced around
// them, and a shadow (of the glyphs and their outline) offset below.

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"

namespace Engine {

struct TextOutline {
    Color color = Color::Black();
    float width = 2;  // canvas units around each glyph

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color = Color::Black().WithAlpha(0.5f);
    Vector2 offset{2, -2};  // canvas units, y up

    bool operator==(const TextShadow&) const = default;
};

}  // namespace Engine
