#pragma once
// What the ads need of the player's profile, which lies above them: the profile installs the
// hooks when its modules are made. Without them the ads see a new player on level 1.

#include <cstdint>

#include "engine/base/Delegate.h"

namespace Game {

struct AdsPlayer {
    // The level the player has reached.
    Engine::Delegate<std::int32_t()> currentLevel;
    // The debug setting that grants rewarded ads without showing one.
    Engine::Delegate<bool()> instantReward;
    // Counts a new session after a long absence.
    Engine::Action increaseSession;

    static AdsPlayer& hooks;

    static std::int32_t CurrentLevel() { return hooks.currentLevel.IsAlive() ? hooks.currentLevel() : 1; }
    static bool InstantReward() { return hooks.instantReward.IsAlive() && hooks.instantReward(); }
};

// Inline, so it is made before the profile's static start-up code, which includes this header and
// installs the hooks: a plain definition elsewhere may be initialised after it.
inline AdsPlayer& AdsPlayer::hooks = *new AdsPlayer;

}  // namespace Game
