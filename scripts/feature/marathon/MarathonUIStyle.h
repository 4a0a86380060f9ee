#pragma once
// The marathon's look shared by its screens and the profile: the crowns of the places that win
// one, best first.

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Game {

class MarathonUIStyle {
public:
    std::vector<std::shared_ptr<Engine::Sprite>> crowns;

    // Gold, silver and bronze crowns drawn from the crown emoji; no crowns without the emoji font.
    static MarathonUIStyle Default();
};

}  // namespace Game
