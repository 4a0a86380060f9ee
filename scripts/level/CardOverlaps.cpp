#include "scripts/level/CardOverlaps.h"

namespace Game {

bool CardOverlaps::Test(Engine::Vector2 position, Engine::Vector2 size, Engine::Vector2 otherPosition,
                        Engine::Vector2 otherSize) {
    // Each sum is rounded to float before the comparison, as the single-precision original does.
    const float otherRight = otherPosition.x + otherSize.x;
    const float shrunkWidth = size.x - Margin;
    const float right = position.x + shrunkWidth;
    const float otherTop = otherPosition.y + otherSize.y;
    const float shrunkHeight = size.y - Margin;
    const float top = position.y + shrunkHeight;
    return position.x < otherRight && otherPosition.x < right && position.y < otherTop &&
           otherPosition.y < top;
}

}  // namespace Game
