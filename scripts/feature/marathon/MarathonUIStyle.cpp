/*
 * Builds the marathon's look in one pass. Colours and gradients are set first, since they need no
 * pictures; the emoji sprites follow and depend on the font. Only the gold crown comes from an
 * emoji: silver and bronze are recoloured copies of its pixels. The number of chests follows the
 * prize list in the config, so a style built before the config is there has none.
 */
#include "scripts/feature/marathon/MarathonUIStyle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Sprites.h"
#include "scripts/core/Cfg.h"
#include "scripts/scheme/MarathonConfigData.h"

namespace Game {

namespace {

constexpr const char* CrownEmoji = "\U0001F451";
constexpr const char* MedalEmoji[] = {"\U0001F947", "\U0001F948", "\U0001F949"};
// The chests of the crowned places are gifts, the others parcels.
constexpr const char* TopChestEmoji = "\U0001F381";
constexpr const char* ChestEmoji = "\U0001F4E6";
constexpr std::size_t TopChests = 3;

Engine::Gradient Across(unsigned from, unsigned to) {
    return Engine::Gradient::TwoColors(Engine::Color::FromRgb(from), Engine::Color::FromRgb(to));
}

std::size_t PrizeCount() {
    return Cfg::marathon && Cfg::marathon->prizes ? Cfg::marathon->prizes->size() : 0;
}

// The crown in another metal: each pixel's brightness carried onto the metal's colour, so the
// shading and the outline survive.
std::shared_ptr<Engine::Sprite> Recoloured(const Engine::Sprite& gold, Engine::Color metal,
                                           const char* name) {
    const Engine::Texture& source = *gold.GetTexture();
    // A copy, so the gold sprite keeps its own pixels while this one is repainted.
    std::vector<Engine::Color32> pixels = source.Pixels();
    for (Engine::Color32& pixel : pixels) {
        float light = (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b) / 255.0f;
        // The 1.35 lifts the crown so that a brightness of about 0.74 already gives the full metal
        // colour. The cap keeps the result within a byte: for a white pixel, silver's red of 216
        // would otherwise become 291. Alpha is left alone, which preserves the crown's shape.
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
    style.placeColors = {Across(0xFFE08A, 0xF5B82E), Across(0xEEF1F6, 0xC3CAD6), Across(0xF6C9A0, 0xD98B4A),
                         Across(0xFFF8EC, 0xF3E6CF)};
    style.addPlaceColors = {Across(0xFFF3C4, 0xFFE08A), Across(0xFFFFFF, 0xE3E7EE),
                            Across(0xFBE3CC, 0xF0B886), Across(0xFFFFFF, 0xFFF8EC)};
    style.playerGradient = Across(0x8FD9A8, 0x3BA55C);
    style.botPlaceColor = Engine::Color::FromRgb(0x8A7A6A);
    style.playerPlaceColor = Engine::Color::White();
    style.botNickColor = Engine::Color::FromRgb(0x3A2E2A);
    style.playerNickColor = Engine::Color::White();
    style.botFrameColor = Engine::Color::FromRgb(0xF5A524);
    style.playerFrameColor = Engine::Color::White();

    std::shared_ptr<Engine::Sprite> gold = Engine::Sprites::Emoji(CrownEmoji);
    // Has to come before the recolouring, which dereferences the sprite. The style returned here
    // has its colours, but badges, crowns and boxes are empty, so check their size before
    // indexing.
    if (!gold)
        return style;
    style.crowns = {gold, Recoloured(*gold, Engine::Color::FromRgb(0xD8DDE6), "silver"),
                    Recoloured(*gold, Engine::Color::FromRgb(0xD98B4A), "bronze")};
    for (const char* medal : MedalEmoji)
        style.badges.push_back(Engine::Sprites::Emoji(medal));
    // Five prizes, for example, give three gifts followed by two parcels.
    for (std::size_t i = 0; i < PrizeCount(); ++i)
        style.boxes.push_back(Engine::Sprites::Emoji(i < TopChests ? TopChestEmoji : ChestEmoji));
    return style;
}

}  // namespace Game
