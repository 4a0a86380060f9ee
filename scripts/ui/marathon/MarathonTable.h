#pragma once
// The scrolling score table both marathon panels show: a masked view, the recycling list and the
// pinned player row over it.

#include <memory>

#include "engine/scene/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "scripts/feature/marathon/MarathonUIStyle.h"
#include "scripts/ui/marathon/MarathonList.h"
#include "scripts/ui/marathon/MarathonPlayerFixedItem.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MarathonTable {
public:
    // Rows above the player's when the table scrolls to it.
    static constexpr int RowsAbovePlayer = 4;

    MarathonList* list = nullptr;
    MarathonPlayerFixedItem* fixedItem = nullptr;
    Engine::ScrollRect* scroll = nullptr;

    static MarathonTable Build(Engine::GameObject* parent, Engine::Vector2 size, Engine::Vector2 position,
                               std::shared_ptr<const MarathonUIStyle> style);
};

}  // namespace Game
