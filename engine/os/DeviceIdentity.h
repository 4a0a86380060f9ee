#pragma once
// Who this device is: its model as the firmware names it, and a stable random id made once and
// kept in the key-value store (never a raw hardware or machine id).

#include <string>

namespace Engine {

class DeviceIdentity {
public:
    // "<vendor> <product>" from the firmware tables, else the machine architecture.
    static std::string DeviceModel();
    // 32 lower-case hex digits, the same on every run that shares the store.
    static std::string DeviceId();

    static constexpr const char* StoreKey = "engine.device_id";
};

}  // namespace Engine
