#pragma once
// Where a wheel panel stands in a spin, from waiting for a tap to showing the raised sector.

namespace Game {

enum class WheelState : int { Idle = 0, Spining = 1, ReceivePrize = 2, UpdateSectors = 3 };

}  // namespace Game
