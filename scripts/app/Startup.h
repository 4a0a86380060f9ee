#pragma once
// The rest of the application's start-up on the main scene: the services in their fixed order,
// then the preloader, and on its close StartGame, which opens the first level or the main menu.
// Also the application helpers that reach the profile.

#include <cstdint>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

namespace Game {

class Startup : public Engine::Component {
public:
    // The level manager and the level controller install these as they come; without them no
    // level is loaded and StartGame opens the menu.
    // Both live for the process (never destroyed at exit); FreshGame resets them.
    static inline Engine::Action& initializeLevels = *new Engine::Action;
    static inline Engine::Delegate<bool(std::int32_t)>& tryPlayLevel =
        *new Engine::Delegate<bool(std::int32_t)>;
    // The level editor mode opens its scene in place of the preloader; empty otherwise.
    static inline Engine::Action& openEditor = *new Engine::Action;

    static void ToggleDebug();
    // The game clock once the profile's events exist, else the UTC now.
    static Engine::DateTime GetTime();

    void StartGame();

protected:
    void Start() override;
};

}  // namespace Game
