#pragma once
// The wild card of the wild card booster: a booster card whose letter is "*".

#include "scripts/level/BoosterCardBehaviour.h"

namespace Game {

class WildCardBehaviour : public BoosterCardBehaviour {};

}  // namespace Game
