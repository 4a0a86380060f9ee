#pragma once
// The motion of a wheel and its pointer, in degrees: the slow drift while it waits, the pointer's
// kick at each sector edge, and the angle a spin comes to rest at inside the won sector.

#include <cstdint>

#include "libs/core/IRNG.h"

namespace Game {

class WheelDial {
public:
    float wheelSpeed = 0;
    float wheelAngle = 0;
    float requiredSpeed = 0;
    float tickerAngle = 0;
    float sectorAngle = 0;
    float halfSectorAngle = 0;

    // No sectors leave the sector angle 0 and the pointer still.
    void SetSectorCount(std::int32_t count);
    // A new idle speed the drift eases towards, 2 to 8 degrees a second.
    void PickIdleSpeed(VardixGames::Core::IRNG* rng = nullptr);
    // One idle frame: the speed eases towards the required one and turns the wheel (only while
    // `drifting`); the angle stays below a full turn.
    void Idle(float frameTime, bool drifting);
    // The pointer kicks over the last fifth of each sector and falls back in between.
    void UpdateTicker(float frameTime);
    // About ten turns on from the current angle, stopping inside the sector at `sector`.
    float TargetAngle(std::int32_t sector, VardixGames::Core::IRNG* rng = nullptr) const;
};

}  // namespace Game
