#pragma once
// Spreads a screen's optional items over two holders: the right one takes the first
// maxItemsInHolder active items in rank order, the movable ones before them overflow to the left.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class GameObject;
}

namespace Game {

class HolderItem;

class HolderGroup : public Engine::Component {
public:
    std::int32_t maxItemsInHolder = 4;
    Engine::Weak<Engine::GameObject> rightHolder;
    Engine::Weak<Engine::GameObject> leftHolder;

    const std::vector<Engine::Weak<HolderItem>>& HolderItems() const { return holderItems_; }

    // Lays the items out again: parents, then places among their siblings.
    void OnUpdate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Weak<HolderItem>> holderItems_;
};

}  // namespace Game
