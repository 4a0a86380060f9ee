#pragma once
// Cheats that renew the daily gifts at once or wipe their record.

namespace Game {

class DailyGiftCheats {
public:
    DailyGiftCheats() = delete;

    static constexpr const char* Category = "Daily Gift";

    static void Init();
    static void AddCheats();
};

}  // namespace Game
