#pragma once
// The admin console: opening it first runs the one-shot cheats factory, so the cheat groups are
// made only when someone looks.

#include "engine/base/Delegate.h"
#include "libs/core/Signal.h"

namespace Game {

class Admin {
public:
    Admin() = delete;

    static inline Engine::Action cheatsFactory;
    static inline VardixGames::Core::Signal<> onHide;

    static void Show();
};

}  // namespace Game
