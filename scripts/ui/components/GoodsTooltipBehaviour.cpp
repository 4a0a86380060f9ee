#include "scripts/ui/components/GoodsTooltipBehaviour.h"

#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"

namespace Game {

void GoodsTooltipBehaviour::Set(const std::map<std::string, int>& items) {
    DisableTooltip();
    for (auto& item : goodsItems) {
        GoodsItemComponent* row = item.Get();
        if (!row)
            continue;
        auto found = items.find(row->id);
        row->Object().SetActive(found != items.end());
        if (found != items.end())
            if (auto* text = row->amount.Get())
                text->SetText(std::to_string(found->second));
    }
    if (auto* own = canvas.Get()) {
        own->SetOverrideSorting(true);
        own->SetSortingLayerName("Front");
        own->SetSortingOrder(1);
    }
}

std::unique_ptr<Engine::Component> GoodsTooltipBehaviour::Clone() const {
    return std::unique_ptr<Engine::Component>(new GoodsTooltipBehaviour(*this));
}

void GoodsTooltipBehaviour::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(canvas);
    for (auto& item : goodsItems)
        map.Remap(item);
}

}  // namespace Game
