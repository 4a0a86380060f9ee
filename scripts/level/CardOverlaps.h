#pragma once
// The overlap test of two cards on the field. It is exact in single precision and asymmetric: only
// the asking card's own size is shrunk by the margin, so cards that merely touch never overlap.

#include "engine/scene/Vector2.h"

namespace Game {

class CardOverlaps {
public:
    CardOverlaps() = delete;

    static constexpr float Margin = 0.1f;

    // Both positions in one space; sizes are the rectangles' sizes.
    static bool Test(Engine::Vector2 position, Engine::Vector2 size, Engine::Vector2 otherPosition,
                     Engine::Vector2 otherSize);
};

}  // namespace Game
