#pragma once
// One entrance animation of a block: which part, what kind, when and how long. The part's layout
// state is taken at the first play, and every end or stop puts the part back into it.

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "libs/ui/blocks/Animation.h"
#include "libs/ui/blocks/UIAnimationState.h"

namespace VardixGames::UI {

class BlockAnimation {
public:
    // How far below its place a rising block starts.
    static constexpr float RiseDistance = 128;
    // The scale the growing kinds start from.
    static constexpr float StartScale = 0.05f;

    Engine::Weak<Engine::GameObject> target;
    Animation animation = Animation::FadeIn;
    float delay = 0;
    float duration = 0;
    // Shared with the running tween's callbacks, which may outlive a moved list.
    std::shared_ptr<UIAnimationState> state;
    Engine::Tween tween;

    // Restarts from the start values when already running.
    void Play();
    // Kills the tween without completing it and puts the target back.
    void Stop();
};

}  // namespace VardixGames::UI
