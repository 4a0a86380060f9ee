#pragma once
// Statistics event: the player's current level was won, with the balances after the win.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class LevelUpEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "level_up"; }

    std::int32_t level = 0;
    std::string lang;
    std::int32_t money = 0;
    std::int32_t lives = 0;
    std::int32_t boosterWildCard = 0;
    std::int32_t boosterHammer = 0;
    std::int32_t boosterRandomizer = 0;
    std::int32_t boosterWordFinder = 0;
    std::int32_t stars = 0;
    std::int32_t score = 0;
    bool extraGoal = false;
    std::int32_t rating = 0;
};

}  // namespace Game
