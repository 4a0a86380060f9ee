#pragma once
// The platform's device services as the game asks for them: the device's own id, the advertising
// id, the OS version and the device-information answer of 28 fields. EngineDeviceBridge serves
// them from the engine; tests put a scripted bridge in its place.

#include <optional>
#include <string>

#include "libs/devices/DeviceInfoCallback.h"

namespace VardixGames::Devices {

class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    // The device id the platform keeps for this app; none when asking failed.
    virtual std::optional<std::string> ReadDeviceId() = 0;
    // The engine's own device identifier, the fall-back of a failed ReadDeviceId.
    virtual std::string EngineDeviceId() = 0;
    // The advertising id; empty when there is none or asking failed.
    virtual std::string ReadAdvertisingId() = 0;
    virtual std::string OsVersion() = 0;
    // Answers once through `callback`, on a later frame.
    virtual void GetInfo(const DeviceInfoCallback& callback, bool collectOAID,
                         bool limitedIdentifiersEnabled) = 0;

    // The engine's bridge unless one was set; the caller keeps a set bridge alive.
    static DeviceBridge& Current();
    // Null goes back to the engine's bridge.
    static void SetCurrent(DeviceBridge* bridge);
};

}  // namespace VardixGames::Devices
