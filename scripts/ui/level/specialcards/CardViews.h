#pragma once
// The look of a card, built from shapes: a rounded face with the letter and its score, a back
// with a lighter inner border, a soft shadow, and the card's own sorting canvas.

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"
#include "scripts/level/CardBehaviour.h"

namespace Engine {
class Text;
}

namespace Game {

class CardViews {
public:
    CardViews() = delete;

    static constexpr const char* BoldFont = "fonts/DejaVuSans-Bold";

    // A card object of class T under `parent`, `size` wide and high, with its parts wired.
    template <typename T>
    static T* Build(Engine::GameObject& parent, float size) {
        auto* object = Engine::GameObject::Create("Card", &parent);
        auto* card = object->AddComponent<T>();
        Dress(*card, size);
        return card;
    }

    // Shapes and texts of a plain card on the card's object.
    static void Dress(CardBehaviour& card, float size);
    static Engine::GameObject* Child(const char* name, Engine::GameObject& parent, Engine::Vector2 size,
                                     Engine::Vector2 position = {0, 0});
    static Engine::Text* Label(Engine::GameObject& object, int fontSize, Engine::Color color);
    // A tinted rounded rectangle filling the object.
    static void Rounded(Engine::GameObject& object, Engine::Color color, int radius);
};

}  // namespace Game
