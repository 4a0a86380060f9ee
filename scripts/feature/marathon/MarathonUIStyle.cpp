#include "scripts/feature/marathon/MarathonUIStyle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Sprites.h"

namespace Game {

namespace {

constexpr const char* CrownEmoji = "\U0001F451";

// The crown in another metal: each pixel's brightness carried onto the metal's colour, so the
// shading and the outline survive.
std::shared_ptr<Engine::Sprite> Recoloured(const Engine::Sprite& gold, Engine::Color metal,
                                           const char* name) {
    const Engine::Texture& source = *gold.GetTexture();
    std::vector<Engine::Color32> pixels = source.Pixels();
    for (Engine::Color32& pixel : pixels) {
        float light = (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b) / 255.0f;
        float shade = std::min(1.0f, light * 1.35f);
        pixel.r = static_cast<std::uint8_t>(metal.r * shade * 255.0f);
        pixel.g = static_cast<std::uint8_t>(metal.g * shade * 255.0f);
        pixel.b = static_cast<std::uint8_t>(metal.b * shade * 255.0f);
    }
    auto texture = std::make_shared<Engine::Texture>(source.Width(), source.Height(), std::move(pixels),
                                                     std::string("crown ") + name);
    return std::make_shared<Engine::Sprite>(texture);
}

}  // namespace

MarathonUIStyle MarathonUIStyle::Default() {
    MarathonUIStyle style;
    std::shared_ptr<Engine::Sprite> gold = Engine::Sprites::Emoji(CrownEmoji);
    if (!gold)
        return style;
    style.crowns = {gold, Recoloured(*gold, Engine::Color::FromRgb(0xD8DDE6), "silver"),
                    Recoloured(*gold, Engine::Color::FromRgb(0xD98B4A), "bronze")};
    return style;
}

}  // namespace Game
