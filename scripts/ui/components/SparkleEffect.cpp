#include "scripts/ui/components/SparkleEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "scripts/ui/components/EffectController.h"
#include "scripts/ui/components/SimpleAnimator.h"

namespace Game {

EffectController* SparkleEffect::Build(Engine::GameObject& parent, float size) {
    auto* object = Engine::GameObject::Create("PlaceEffect", &parent);
    object->Transform().SetSizeDelta({size * 2, size * 2});
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji("\u2728"));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // It swells in the first half of its life and is gone at the end.
    auto* animator = object->AddComponent<Core::SimpleAnimator>();
    animator->speed = 0;
    animator->alpha = {0.9f, 0.9f};
    animator->changeScale = true;
    animator->scale = {1, 1};
    animator->fadeScaleTime = Seconds / 2;
    auto* effect = object->AddComponent<EffectController>();
    effect->durationTime = Seconds;
    object->SetActive(false);
    return effect;
}

}  // namespace Game
