#pragma once
// The icon of every item id, one table for every screen that shows items (the HUD, the
// items-received panel, the wheels). Icons are colour emoji.

#include <string>
#include <string_view>
#include <vector>

namespace Game {

class ItemsCfg {
public:
    struct Item {
        std::string id;
        std::string image;
    };

    std::vector<Item> items{
        {"coins", "\U0001FA99"},     {"lives", "\u2764\uFE0F"},    {"hammer", "\U0001F528"},
        {"wild", "\U0001F0CF"},      {"randomizer", "\U0001F500"}, {"finder", "\U0001F50D"},
        {"gold_spin", "\U0001F3A1"}, {"removeAds", "\U0001F6AB"},
    };

    // Null for an id without an icon.
    const Item* GetItemById(std::string_view id) const {
        for (const Item& item : items) {
            if (item.id == id)
                return &item;
        }
        return nullptr;
    }
};

}  // namespace Game
