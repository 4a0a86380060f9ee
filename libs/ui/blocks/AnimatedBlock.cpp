#include "libs/ui/blocks/AnimatedBlock.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace VardixGames::UI {

void AnimatedBlock::Show() {
    if (!Object().ActiveInHierarchy()) {
        const bool show = showOnActive;
        showOnActive = false;
        Object().SetActive(true);
        showOnActive = show;
    }
    for (BlockAnimation& animation : animations)
        animation.Play();
}

void AnimatedBlock::Hide() {
    Object().SetActive(false);
}

float AnimatedBlock::GetTotalTime() const {
    float total = 0;
    for (const BlockAnimation& animation : animations)
        total = std::max(total, animation.delay + animation.duration);
    return total;
}

// A copy plays on its own: it takes its targets' states afresh and runs no tween of the original.
std::unique_ptr<Engine::Component> AnimatedBlock::Clone() const {
    auto copy = std::make_unique<AnimatedBlock>();
    copy->SetEnabled(Enabled());
    copy->showOnActive = showOnActive;
    for (const BlockAnimation& animation : animations)
        copy->animations.push_back(
            {animation.target, animation.animation, animation.delay, animation.duration, {}, {}});
    return copy;
}

void AnimatedBlock::RemapReferences(const Engine::CloneMap& map) {
    for (BlockAnimation& animation : animations)
        map.Remap(animation.target);
}

void AnimatedBlock::OnEnable() {
    if (showOnActive)
        Show();
}

void AnimatedBlock::OnDisable() {
    for (BlockAnimation& animation : animations)
        animation.Stop();
}

}  // namespace VardixGames::UI
