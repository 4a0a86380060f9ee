#pragma once
// The cheat that moves the player to the first level after the current chapter.

namespace Game {

class AdventureCheats {
public:
    AdventureCheats() = delete;

    static constexpr const char* Category = "Adventure";

    static void Init();
    static void AddCheats();

    static void NextLocation();
};

}  // namespace Game
