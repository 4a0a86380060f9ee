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

    static void Init();
    static void AddCheats();

    static std::string Config();
    // Replaces the loaded configuration; nothing is saved. Text that is no wheel record changes
    // nothing.
    static bool SetConfig(std::string_view text);
    // The whole simulation runs inside the tap; its report opens in a log window.
    static void CalculateProbabilities();
    // As if won from the daily wheel's gold sector; the console closes.
    static void OpenGoldWheel();
};

}  // namespace Game
