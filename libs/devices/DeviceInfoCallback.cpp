#include "libs/devices/DeviceInfoCallback.h"

#include "libs/devices/DeviceInfo.h"

namespace VardixGames::Devices {

void DeviceInfoCallback::Complete(const std::string& data) const {
    DeviceInfo::WhenInfo(data);
}

}  // namespace VardixGames::Devices
