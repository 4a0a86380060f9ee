#pragma once
// Watches the application's pauses and resumes: reports each to the statistics server, counts a
// new session after a long absence and asks for the pause interstitial when the player is back.
// Absences are measured on the boot-time clock, so a suspend overnight counts and a clock or zone
// change does not.

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace Game {

class AdsPauseBehaviour : public Engine::Component {
public:
    // Seconds away after which a resume counts as a new session.
    static constexpr std::int32_t NewSessionSeconds = 240;
    static constexpr double PauseAdDelaySeconds = 0.1;

    // A link leaves the game on purpose: the return from it asks for no pause interstitial.
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // No pause seen yet (tests).
    static void Reset() { pauseTime.reset(); }

private:
    static void RequestPauseAd();
    // Whole seconds since the last pause, the largest 32-bit value when there was none.
    static std::int32_t SecondsAway();

    // Boot-time seconds of the last pause; none before the first, so the first resume counts.
    static inline std::optional<double>& pauseTime = *new std::optional<double>;
};

}  // namespace Game
