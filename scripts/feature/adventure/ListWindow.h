#pragma once
// The scrolling window of the adventure screens' lists: a masked viewport placed by anchors and
// offsets, its content growing down from the top, and the list view attached over both.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
class Image;
}

namespace Game::Feature::Adventure {

struct ListWindow {
    Engine::GameObject* viewport = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;

    static ListWindow Build(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax);

    // The list view over the window, its rows copies of `itemTemplate` (made under the content).
    template <typename TList, typename TItem>
    TList* Attach(TItem* itemTemplate) const {
        auto* list = viewport->AddComponent<TList>();
        list->scroll = scroll;
        list->viewport = &viewport->Transform();
        list->container = &content->Transform();
        list->itemTemplate = itemTemplate;
        list->setItemAsFirstSibling = false;
        return list;
    }
};

// A rounded ground of the game's look on the object.
Engine::Image* RoundedGround(Engine::GameObject& object, Engine::Color color, int radius);

}  // namespace Game::Feature::Adventure
