#pragma once
// One star of a star row: lit or dark, and when it lights with animation it pops in, with a sound
// and a burst at its place when the row gives it one.

#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class GameObject;
}

namespace Game {

class EffectController;

class StarBehaviour : public Engine::Component {
public:
    static constexpr float AppearStartScale = 0.05f;
    static constexpr float AppearOvershootScale = 1.5f;
    static constexpr float AppearStepSeconds = 0.2f;

    // The lit star; hidden while the star is dark.
    Engine::Weak<Engine::GameObject> icon;
    // Copied under the star and played when it lights with animation; none lights it silently.
    Engine::Weak<EffectController> placeEffect;

    // Animates only a change from dark to lit with `animated` set; otherwise it switches at once,
    // ending a running appearance first.
    void ChangeState(bool active, bool animated, float delay);
    bool IsLit() const;

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void PlayPlaceEffect();

    Engine::Sequence punchTween_;
};

}  // namespace Game
