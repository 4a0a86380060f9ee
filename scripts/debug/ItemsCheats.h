#pragma once
// Cheats that set the count of each of the player's items directly.

#include <string>
#include <string_view>
#include <vector>

namespace Game {

class ItemsCheats {
public:
    ItemsCheats() = delete;

    static constexpr const char* Category = "Items";

    static void Init();
    static void AddCheats();

    // The items with an input each, in the console's order.
    static const std::vector<std::string>& Items();
    static std::string Count(const std::string& item);
    // Saves and tells the item's listeners.
    static bool SetCount(const std::string& item, std::string_view text);
};

}  // namespace Game
