#pragma once
// Why the game asks for a full-screen ad; each has its placement text.

#include <cstdint>

namespace Game {

enum class AdContext : std::int32_t {
    GetTip = 0,
    ExtraLife = 1,
    DailyGift = 2,
    LevelCompleted = 3,
    LevelExit = 4,
    Pause = 5,
    GetCards = 6,
    RewardAppearedIcon = 7,
    AdSpin = 8,
    Unknown = 9,
};

}  // namespace Game
