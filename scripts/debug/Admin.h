#pragma once
// The admin console: opening it first runs the one-shot cheats factory, so the cheat groups are
// made only when someone looks.

#include "engine/base/Delegate.h"
#include "libs/core/Signal.h"

namespace Game {

class Admin {
public:
    Admin() = delete;

    // Live for the process (never destroyed at exit); the main scene installs the factory and
    // FreshGame resets both.
    static inline Engine::Action& cheatsFactory = *new Engine::Action;
    static inline VardixGames::Core::Signal<>& onHide = *new VardixGames::Core::Signal<>;

    static void Show();
};

}  // namespace Game
