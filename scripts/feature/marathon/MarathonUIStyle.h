#pragma once
// The marathon's look shared by its screens and the profile: row grounds by place, the badges of
// the first places, the crowns (best first), the prize chests by place and the row colours.

#include <memory>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Sprite.h"

namespace Game {

class MarathonUIStyle {
public:
    std::vector<Engine::Gradient> placeColors;
    std::vector<Engine::Gradient> addPlaceColors;
    std::vector<std::shared_ptr<Engine::Sprite>> badges;
    std::vector<std::shared_ptr<Engine::Sprite>> crowns;
    // One per place that has a prize.
    std::vector<std::shared_ptr<Engine::Sprite>> boxes;
    Engine::Gradient playerGradient;
    Engine::Color botPlaceColor;
    Engine::Color playerPlaceColor;
    Engine::Color botNickColor;
    Engine::Color playerNickColor;
    Engine::Color botFrameColor;
    Engine::Color playerFrameColor;

    // Drawn from the emoji font, with one chest per configured prize; no pictures without the
    // emoji font.
    static MarathonUIStyle Default();
};

}  // namespace Game
