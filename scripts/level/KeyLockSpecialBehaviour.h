#pragma once
// The lock or key symbol drawn on a card, in the colour of its pair number.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Color.h"

namespace Engine {
class GameObject;
class Graphic;
}  // namespace Engine

namespace Game {

class KeyLockSpecialBehaviour : public Engine::Component {
public:
    static constexpr int KeyFlightOrder = 99;
    static constexpr float KeyFlightSeconds = 0.6f;
    static constexpr float HideSeconds = 0.3f;
    static constexpr float DissolveSeconds = 0.5f;

    Engine::Weak<Engine::Graphic> mainImage;
    Engine::Weak<Engine::Graphic> frontImage;
    // Pair N takes entry N - 1.
    std::vector<Engine::Color> Colors;

    // A number outside 1 to the colour count is clamped into it.
    void SetColorIndex(std::int32_t index);
    // Draws the target above the field with the given order.
    static void SortToTop(Engine::GameObject& target, int order);
    // Both images fade to transparent black.
    void Hide();
    // The unlocked lock's symbol fades away.
    void Dissolve();
};

}  // namespace Game
