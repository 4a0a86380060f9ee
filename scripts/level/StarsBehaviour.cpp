#include "scripts/level/StarsBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "scripts/level/StarBehaviour.h"
#include "scripts/ui/components/EffectController.h"
#include "scripts/ui/components/SparkleEffect.h"

namespace Game {

namespace {

constexpr const char* StarEmoji = "\u2B50";

Engine::GameObject* StarImage(const char* name, Engine::GameObject& parent, float size, Engine::Color tint) {
    auto* object = Engine::GameObject::Create(name, &parent);
    object->Transform().SetSizeDelta({size, size});
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(StarEmoji));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    image->SetColor(tint);
    return object;
}

}  // namespace

StarsBehaviour* StarsBehaviour::Build(Engine::GameObject& parent, float starSize, float spacing,
                                      bool withPlaceEffect) {
    constexpr int Count = 3;
    auto* row = Engine::GameObject::Create("Stars", &parent);
    row->Transform().SetSizeDelta({starSize * Count + spacing * (Count - 1), starSize});
    auto* behaviour = row->AddComponent<StarsBehaviour>();
    EffectController* effect = withPlaceEffect ? SparkleEffect::Build(*row, starSize) : nullptr;
    for (int i = 0; i < Count; ++i) {
        auto* slot = StarImage(("Star" + std::to_string(i + 1)).c_str(), *row, starSize,
                               Engine::Color::FromRgb(0x14174A).WithAlpha(0.45f));
        slot->Transform().SetAnchoredPosition({(i - 1) * (starSize + spacing), 0});
        auto* star = slot->AddComponent<StarBehaviour>();
        star->icon = StarImage("Icon", *slot, starSize, Engine::Color::White());
        star->icon->SetActive(false);
        star->placeEffect = effect;
        behaviour->stars.push_back(star);
    }
    return behaviour;
}

void StarsBehaviour::ChangeByScore(std::int32_t score, bool animated, float step) {
    const std::size_t count = std::min(stars.size(), scoreRequirements.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (stars[i])
            stars[i]->ChangeState(score >= scoreRequirements[i], animated, static_cast<float>(i) * step);
    }
}

void StarsBehaviour::UpdateStars(std::int32_t score, bool animated) {
    ChangeByScore(score, animated, 0);
}

void StarsBehaviour::ShowStarsByScore(std::int32_t score, bool animated) {
    ChangeByScore(score, animated, StarDelaySeconds);
}

void StarsBehaviour::ShowStars(std::int32_t count) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i])
            stars[i]->ChangeState(static_cast<std::int32_t>(i) < count, false,
                                  static_cast<float>(i) * StarDelaySeconds);
    }
}

std::unique_ptr<Engine::Component> StarsBehaviour::Clone() const {
    auto copy = std::make_unique<StarsBehaviour>();
    copy->stars = stars;
    copy->scoreRequirements = scoreRequirements;
    return copy;
}

void StarsBehaviour::RemapReferences(const Engine::CloneMap& map) {
    for (auto& star : stars)
        map.Remap(star);
}

}  // namespace Game
