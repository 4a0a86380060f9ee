#pragma once
// Cheats on the piggy bank's record: its coins added to, or its start moved back so that it can
// be bought or is full at the current level. The menu's piggy button follows each change.

#include <cstdint>

namespace Game {

class PiggyBankCheats {
public:
    PiggyBankCheats() = delete;

    static constexpr const char* Category = "Piggy bank";

    static void Init();
    static void AddCheats();

    static void CleanAll();
    static void AddCoins(std::int32_t coins);
    // Moves the start level back so that the bank holds `targetCoins` at the current level;
    // refused, with a log line, when the configuration earns no coins per level.
    static bool FillTo(std::int32_t targetCoins);
    static bool FillCanBuy();
    static bool FillFull();
};

}  // namespace Game
