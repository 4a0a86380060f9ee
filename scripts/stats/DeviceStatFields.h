#pragma once
// The device facts that the start and pause events report: OS version, processor, memory, screen.

#include <cstdint>
#include <string>

#include "scripts/stats/IStatReceiver.h"

namespace Game {

struct DeviceStatFields {
    std::string os;
    std::int32_t cpuCount = 0;
    // MHz
    std::int32_t cpuClock = 0;
    // MB
    std::int32_t ramSize = 0;
    std::int32_t gpuSize = 0;
    // pixels
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;

    void FillDevice(IStatReceiver& receiver) const;
    // The facts of the machine the game runs on.
    void ReadThisDevice();
};

}  // namespace Game
