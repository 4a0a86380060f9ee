#include "libs/devices/PlatformUtils.h"

#include "engine/base/Utf8.h"
#include "libs/devices/DeviceBridge.h"

namespace VardixGames::Core {
namespace {

std::string deviceId;
std::string adId;

}  // namespace

std::string PlatformUtils::GetDeviceId() {
    if (!deviceId.empty())
        return deviceId;
    Devices::DeviceBridge& bridge = Devices::DeviceBridge::Current();
    std::optional<std::string> id = bridge.ReadDeviceId();
    deviceId = id ? *id : Engine::Utf8::ToLower(bridge.EngineDeviceId());
    return deviceId;
}

std::string PlatformUtils::GetAdsId() {
    if (adId.empty())
        adId = GetSystemAdsId();
    return adId.empty() ? "notset" : adId;
}

std::string PlatformUtils::GetSystemAdsId() {
    return Devices::DeviceBridge::Current().ReadAdvertisingId();
}

std::string PlatformUtils::GetOSVersion() {
    return Devices::DeviceBridge::Current().OsVersion();
}

void PlatformUtils::Reset() {
    deviceId.clear();
    adId.clear();
}

}  // namespace VardixGames::Core
