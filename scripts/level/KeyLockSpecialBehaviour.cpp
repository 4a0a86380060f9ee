#include "scripts/level/KeyLockSpecialBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/anim/UiTweens.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Game {

void KeyLockSpecialBehaviour::SetColorIndex(std::int32_t index) {
    if (Colors.empty() || !mainImage)
        return;
    const auto count = static_cast<std::int32_t>(Colors.size());
    if (index < 1 || index > count) {
        Engine::Log::Warning("[KeyLockSpecialBehaviour] Pair number " + std::to_string(index) +
                             " outside 1.." + std::to_string(count));
        index = std::clamp(index, 1, count);
    }
    mainImage->SetColor(Colors[static_cast<std::size_t>(index - 1)]);
}

void KeyLockSpecialBehaviour::SortToTop(Engine::GameObject& target, int order) {
    auto* canvas = target.GetOrAddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Front");
    canvas->SetSortingOrder(order);
}

void KeyLockSpecialBehaviour::Hide() {
    for (const auto& image : {mainImage, frontImage})
        if (image)
            Engine::UiTweens::ToColor(*image, Engine::Color::Clear(), HideSeconds).SetLink(*this);
}

void KeyLockSpecialBehaviour::Dissolve() {
    for (const auto& image : {mainImage, frontImage})
        if (image)
            Engine::UiTweens::Fade(*image, 0.0f, DissolveSeconds).SetLink(*this);
}

}  // namespace Game
