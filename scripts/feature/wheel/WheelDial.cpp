/*
 * Computes the wheel's angles in degrees: the idle drift, the ticker's swing and the angle where a
 * spin ends. SetSectorCount comes first, as the ticker and the target both depend on the sector
 * size.
 */
#include "scripts/feature/wheel/WheelDial.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "libs/core/RNG.h"

namespace Game {

namespace {
constexpr float FullTurn = 360;
constexpr float TurnsPerSpin = 10;
constexpr float IdleEasing = 0.25f;
constexpr float KickFrom = 0.8f;
constexpr float KickDegrees = 60;
constexpr float TickerFall = 8;
}  // namespace

void WheelDial::SetSectorCount(std::int32_t count) {
    // Eight sectors give 45 degrees each; a count of zero gives 0, which makes UpdateTicker return
    // before dividing by it.
    sectorAngle = count > 0 ? FullTurn / static_cast<float>(count) : 0;
    halfSectorAngle = sectorAngle / 2;
}

void WheelDial::PickIdleSpeed(VardixGames::Core::IRNG* rng) {
    requiredSpeed = VardixGames::Core::RNG::FloatRange(2, 8, rng);
}

void WheelDial::Idle(float frameTime, bool drifting) {
    if (drifting) {
        wheelSpeed += frameTime * (requiredSpeed - wheelSpeed) * IdleEasing;
        wheelAngle += wheelSpeed * frameTime;
    }
    if (wheelAngle > FullTurn)
        wheelAngle -= FullTurn;
}

void WheelDial::UpdateTicker(float frameTime) {
    if (sectorAngle <= 0)
        return;
    float a = std::fmod(wheelAngle - halfSectorAngle, sectorAngle) / sectorAngle;
    // fmod keeps the sign of its first argument: at 10 degrees with 45-degree sectors it yields
    // -12.5, a share of -0.28, which becomes 0.72 here.
    if (a < 0)
        a += 1;
    if (a > KickFrom)
        tickerAngle = (a - KickFrom) / KickFrom * KickDegrees;
    else
        tickerAngle -= tickerAngle * TickerFall * frameTime;
}

float WheelDial::TargetAngle(std::int32_t sector, VardixGames::Core::IRNG* rng) const {
    // Stops a degree short of the sector's far edge, so the wheel rests inside the chosen sector.
    const float u = VardixGames::Core::RNG::FloatRange(0, sectorAngle - 1, rng);
    const double turns = Engine::Numbers::RoundHalfEven((wheelAngle + TurnsPerSpin * FullTurn) / FullTurn);
    return static_cast<float>(FullTurn * turns) - halfSectorAngle +
           (sectorAngle * static_cast<float>(sector) + u);
}

}  // namespace Game
