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
    // The font texts use when none is set.
    static std::shared_ptr<Font> DefaultFont();
    static constexpr const char* kDefaultFontPath = "fonts/DejaVuSans";

    // Forgets everything loaded (tests).
    static void Reset();
};

}  // namespace Engine
