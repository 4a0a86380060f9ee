#pragma once
// The picture of an item as the screens show it: its emoji from the application's item table.

#include <string>

#include "engine/ui/Image.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ItemIcon {
public:
    ItemIcon() = delete;

    // An image of the item on the object (none for an id without an icon), keeping the emoji's
    // shape and letting taps through.
    static Engine::Image* Add(Engine::GameObject& object, const std::string& itemId);
};

}  // namespace Game
