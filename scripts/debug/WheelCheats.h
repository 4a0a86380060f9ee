#pragma once
// Cheats on the wheels: the wheel record, the loaded wheel configuration (for this run only),
// the value of a daily series by simulation, and the gold wheel as if won.

#include <string>
#include <string_view>

namespace Game {

class WheelCheats {
public:
    WheelCheats() = delete;

    static constexpr const char* Category = "Wheel event";


    static std::string Config();
    // Replaces the loaded configuration; nothing is saved. Text that is no wheel record changes
    // nothing.
    static bool SetConfig(std::string_view text);
};

}  // namespace Game
