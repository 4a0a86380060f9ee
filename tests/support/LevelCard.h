#pragma once
// Cards of hand-written test levels: one card by its cell, layer, letter and, where given, its
// special, and pyramids of them.

#include <string>
#include <vector>

#include "scripts/scheme/CardData.h"

namespace Game::Testing {

inline Scheme::CardData Card(int x, int y, int z, char16_t letter = u'A', const char* special = nullptr) {
    Scheme::CardData data;
    data.x = x;
    data.y = y;
    data.z = z;
    data.letter = letter;
    if (special)
        data.special = std::string(special);
    return data;
}

// A pyramid of `layers` layers on rows of `rows`: layer z holds width - z cards per row, each
// layer shifted half a card, so every upper card covers two below.
inline std::vector<Scheme::CardData> Pyramid(int width, int layers, int rows, char16_t letter = u'*') {
    std::vector<Scheme::CardData> cards;
    for (int z = 0; z < layers; ++z)
        for (int row = 0; row < rows; ++row)
            for (int i = 0; i < width - z; ++i)
                cards.push_back(Card(z + 2 * i, 2 * row, z, letter));
    return cards;
}

}  // namespace Game::Testing
