#include "scripts/ui/menu/ItemIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprites.h"
#include "scripts/core/Application.h"

namespace Game {

Engine::Image* ItemIcon::Add(Engine::GameObject& object, const std::string& itemId) {
    auto* image = object.AddComponent<Engine::Image>();
    if (const ItemsCfg::Item* item = Application::items().GetItemById(itemId))
        image->SetSprite(Engine::Sprites::Emoji(item->image));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace Game
