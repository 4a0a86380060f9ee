#pragma once
// A hint listing goods with their amounts, each kind on a row of its own; drawn above the rows
// around it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Canvas.h"
#include "scripts/ui/components/GoodsItemComponent.h"
#include "scripts/ui/components/TooltipBehavior.h"

namespace Game {

class GoodsTooltipBehaviour : public Core::Ui::TooltipBehavior {
public:
    Engine::Weak<Engine::Canvas> canvas;
    std::vector<Engine::Weak<GoodsItemComponent>> goodsItems;

    GoodsTooltipBehaviour() = default;

    // Closes the hint and fills it; the caller shows it with EnableTooltip.
    void Set(const std::map<std::string, int>& items);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    GoodsTooltipBehaviour(const GoodsTooltipBehaviour& other) = default;
};

}  // namespace Game
