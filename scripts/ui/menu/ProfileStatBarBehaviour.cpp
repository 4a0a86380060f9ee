/*
 * Writes a count into the bar's label and sets the bar's width by its share of the largest count.
 */
#include "scripts/ui/menu/ProfileStatBarBehaviour.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace Game {

void ProfileStatBarBehaviour::Set(int barValue, int maxValue) {
    if (auto* label = value.Get())
        label->SetText(std::to_string(barValue));
    auto* bar = rt.Get();
    if (!bar)
        return;
    // maxValue must not be zero. With limits 16 and 600, 5 of 10 gives 16 + 584 * 0.5 = 308.
    float width = minSize + (maxSize - minSize) * static_cast<float>(barValue) / static_cast<float>(maxValue);
    bar->Transform().SetSizeDelta({width, bar->Transform().SizeDelta().y});
}

}  // namespace Game
