#pragma once
// The least time between two plays of a clip or a group, counted on the monotonic clock so that
// a wall clock set back cannot keep a sound quiet until it catches up.

#include <optional>

namespace VardixGames::UI {

class RestartDelay {
public:
    RestartDelay() = delete;

    // True, noting the time of this play in lastPlayedTime, when the delay allows a play now;
    // a delay of 0 or less always allows one and notes nothing.
    static bool Allows(float restartDelay, std::optional<double>& lastPlayedTime);
};

}  // namespace VardixGames::UI
