#pragma once
// Cheats on the statistics pipeline's debug switches (kept in the store), the in-game log console,
// and a test of the scheduler's handling of a call that throws.

namespace Game {

class StatsCheats {
public:
    StatsCheats() = delete;

    static constexpr const char* Category = "Stats";

    static void Init();
    static void AddCheats();

    static void ToggleDebugServer();
    // Then the debug-toggle signal shows or hides the log console.
    static void ToggleDebugPanel();
    static void ToggleWarnings();
    static void ToggleCommonFieldsInWarning();
    // A call every tick that logs "Frame 1" to "Frame 5" and throws on its sixth run.
    static void TestDelayedCallException();
};

}  // namespace Game
