/*
 * Gates a play by a time the caller keeps, which moves only when a positive delay lets the play
 * through.
 */
#include "scripts/audio/RestartDelay.h"

#include "engine/app/Clock.h"

namespace VardixGames::UI {

bool RestartDelay::Allows(float restartDelay, std::optional<double>& lastPlayedTime) {
    if (restartDelay <= 0.0f)
        return true;
    double now = Engine::Clock::MonotonicSeconds();
    // With a delay of 0.5 and a play at 10.0, 10.25 is refused and 10.5 allowed.
    if (lastPlayedTime && now - *lastPlayedTime < restartDelay)
        return false;
    lastPlayedTime = now;
    return true;
}

}  // namespace VardixGames::UI
