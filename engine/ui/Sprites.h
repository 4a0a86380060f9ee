#pragma once
// Sprites and fonts by resource path ("UI/coin", "fonts/DejaVuSans"), loaded once and shared.
// A missing one gives none and is logged once.

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Sprites {
public:
    static std::shared_ptr<Sprite> Load(const std::string& path);
    static std::shared_ptr<Font> LoadFont(const std::string& path);
    // A colour emoji (item and feature icons) as a sprite, drawn from the emoji font's one
    // bitmap size; images scale it to their rectangle.
    static std::shared_ptr<Sprite> Emoji(const std::string& utf8);
    static constexpr const char* kEmojiFontPath = "fonts/NotoColorEmoji";
    // The font texts use when none is set.
    static std::shared_ptr<Font> DefaultFont();
    static constexpr const char* kDefaultFontPath = "fonts/DejaVuSans";

    // Forgets everything loaded (tests).
    static void Reset();
};

}  // namespace Engine
