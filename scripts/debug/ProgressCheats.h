#pragma once
// Cheats on the player's rating: the total, the weeks' ratings and the progress record.

#include <string>
#include <string_view>

namespace Game {

class ProgressCheats {
public:
    ProgressCheats() = delete;

    static constexpr const char* Category = "Progress";

    static void Init();
    static void AddCheats();

    static std::string Rating();
    // The difference to the total goes through the rating's own addition (this week, its signal).
    static bool SetRating(std::string_view text);
};

}  // namespace Game
