#include "scripts/ui/components/CanvasSortingLayerName.h"

#include "engine/scene/GameObject.h"

namespace Game {

void CanvasSortingLayerName::Awake() {
    canvas = Object().GetComponent<Engine::Canvas>();
    if (auto* target = canvas.Get())
        target->SetSortingLayerName(sortingLayerName);
}

std::unique_ptr<Engine::Component> CanvasSortingLayerName::Clone() const {
    return std::make_unique<CanvasSortingLayerName>(*this);
}

}  // namespace Game
