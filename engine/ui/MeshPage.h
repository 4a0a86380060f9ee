#pragma once
// What the vertices of one page of a graphic's mesh are drawn with: a texture, a line of text
// (rasterised by the renderer, as glyphs or as the outline around them), or nothing (plain vertex
// colours).

#include <memory>
#include <string>

#include "engine/ui/Texture.h"

namespace Engine {

class Font;

struct MeshPage {
    std::shared_ptr<Texture> texture;
    const Font* font = nullptr;
    int fontSize = 0;
    std::string text;
    float outline = 0;  // with a line of text: draw the outline of this width instead of the glyphs
};

}  // namespace Engine
