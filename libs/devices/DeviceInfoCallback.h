#pragma once
// Where the device-information bridge delivers its answer: straight on to DeviceInfo.

#include <string>

namespace VardixGames::Devices {

class DeviceInfoCallback {
public:
    void Complete(const std::string& data) const;
};

}  // namespace VardixGames::Devices
