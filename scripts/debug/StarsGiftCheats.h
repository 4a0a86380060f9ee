#pragma once
// Cheats that move the stars gift along, under its own rules, or start it over.

namespace Game {

class StarsGiftCheats {
public:
    StarsGiftCheats() = delete;

    static constexpr const char* Category = "StarsGift";

    static void Init();
    static void AddCheats();
};

}  // namespace Game
