#include "libs/devices/DeviceBridge.h"

#include "libs/devices/EngineDeviceBridge.h"

namespace VardixGames::Devices {
namespace {

DeviceBridge* current = nullptr;

}  // namespace

DeviceBridge& DeviceBridge::Current() {
    static EngineDeviceBridge& engineBridge = *new EngineDeviceBridge;
    return current ? *current : engineBridge;
}

void DeviceBridge::SetCurrent(DeviceBridge* bridge) {
    current = bridge;
}

}  // namespace VardixGames::Devices
