#include "scripts/level/StarBehaviour.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scripts/core/Application.h"
#include "scripts/ui/components/EffectController.h"

namespace Game {

bool StarBehaviour::IsLit() const {
    return icon && icon->ActiveSelf();
}

void StarBehaviour::ChangeState(bool active, bool animated, float delay) {
    const bool animate = active && !IsLit() && animated;
    if (!animated)
        punchTween_.Kill(true);
    if (icon)
        icon->SetActive(active);
    if (!animate || !icon)
        return;

    punchTween_.Kill(true);
    icon->SetActive(false);
    auto& rt = icon->Transform();
    rt.SetLocalScale({AppearStartScale, AppearStartScale, AppearStartScale});
    Engine::Weak<Engine::GameObject> lit = icon;
    auto sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this, lit] {
        if (placeEffect)
            Application::snd().starGive.PlayEffect();
        if (lit)
            lit->SetActive(true);
    });
    sequence.Append(Engine::TransformTweens::Scale(rt, AppearOvershootScale, AppearStepSeconds)
                        .SetEase(Engine::Ease::OutBack));
    sequence.AppendCallback([this] { PlayPlaceEffect(); });
    sequence.Append(
        Engine::TransformTweens::Scale(rt, 1.0f, AppearStepSeconds).SetEase(Engine::Ease::OutBack));
    sequence.SetLink(*this);
    punchTween_ = sequence;
}

void StarBehaviour::PlayPlaceEffect() {
    if (!placeEffect)
        return;
    auto* copy = Engine::Scene::Instantiate(*placeEffect, &Object());
    copy->Transform().SetLocalPosition({0, 0, 0});
    copy->Object().SetActive(true);
    copy->PlayEffect();
}

std::unique_ptr<Engine::Component> StarBehaviour::Clone() const {
    auto copy = std::make_unique<StarBehaviour>();
    copy->icon = icon;
    copy->placeEffect = placeEffect;
    return copy;
}

void StarBehaviour::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(icon);
    map.Remap(placeEffect);
}

}  // namespace Game
