#pragma once
// The picture of each booster: an emoji of the colour font.

#include <array>
#include <string_view>
#include <utility>

namespace Game {

class BoosterIcons {
public:
    BoosterIcons() = delete;

    using Entry = std::pair<const char*, const char*>;

    // (item id, emoji) for every booster.
    static constexpr std::array<Entry, 4> All() {
        return {{{"hammer", "\U0001F528"},
                 {"randomizer", "\U0001F500"},
                 {"wild", "\U0001F0CF"},
                 {"finder", "\U0001F50D"}}};
    }
    // The emoji of the booster; empty for an unknown id.
    static const char* Of(std::string_view id) {
        for (const auto& [entry, emoji] : All())
            if (id == entry)
                return emoji;
        return "";
    }
};

}  // namespace Game
