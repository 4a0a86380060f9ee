#pragma once
// One card of a hand-written test level: its cell, layer, letter and, where given, its special.

#include <string>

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

}  // namespace Game::Testing
