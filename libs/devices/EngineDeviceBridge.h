#pragma once
// The device services on a desktop: the engine's stable device id (made once, kept in the store),
// no advertising id, the kernel release, and the device-information answer built from the
// engine's facts in the wire format of the phone plugin (28 fields, ":$:$:@@" between them).

#include "libs/devices/DeviceBridge.h"

namespace VardixGames::Devices {

class EngineDeviceBridge : public DeviceBridge {
public:
    std::optional<std::string> ReadDeviceId() override;
    std::string EngineDeviceId() override;
    std::string ReadAdvertisingId() override { return {}; }
    std::string OsVersion() override;
    void GetInfo(const DeviceInfoCallback& callback, bool collectOAID,
                 bool limitedIdentifiersEnabled) override;

    // The answer as the plugin would give it for this machine.
    static std::string BuildAnswer();
};

}  // namespace VardixGames::Devices
