#include "scripts/stats/DeviceStatFields.h"

namespace Game {

void DeviceStatFields::FillDevice(IStatReceiver& receiver) const {
    receiver.Add("os", os);
    receiver.Add("cpu_count", cpuCount);
    receiver.Add("cpu_clock", cpuClock);
    receiver.Add("ram_size", ramSize);
    receiver.Add("gpu_size", gpuSize);
    receiver.Add("screen_width", screenWidth);
    receiver.Add("screen_height", screenHeight);
}

}  // namespace Game
