#include "scripts/stats/DeviceStatFields.h"

#include "engine/app/SystemInfo.h"
#include "libs/devices/PlatformUtils.h"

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

void DeviceStatFields::ReadThisDevice() {
    const Engine::SystemInfo::Facts& facts = Engine::SystemInfo::Current();
    os = VardixGames::Core::PlatformUtils::GetOSVersion();
    cpuCount = facts.cpuCount;
    cpuClock = facts.cpuFrequencyMHz;
    ramSize = facts.memoryMB;
    gpuSize = facts.graphicsMemoryMB;
    screenWidth = Engine::SystemInfo::ScreenWidth();
    screenHeight = Engine::SystemInfo::ScreenHeight();
}

}  // namespace Game
