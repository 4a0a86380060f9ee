#pragma once
// The purchase meta text sent with every receipt: one flat JSON object of the player's and the
// device's facts, in a fixed member order, with a new UUIDv7 each time it is built.

#include <string>

namespace Game {

class PurchaseMeta {
public:
    PurchaseMeta() = delete;

    static constexpr const char* AppName = "mirolan";
    // What the meta reports as the device: never the machine's host name, which names a person.
    static constexpr const char* DeviceName = "desktop";

    static std::string Build(bool isRestore);
};

}  // namespace Game
