#include "libs/ui/blocks/BlockAnimation.h"

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "libs/core/Easings.h"

namespace VardixGames::UI {

namespace {

// The writer keeps the state alive for as long as the tween runs.
std::function<void(float)> Writer(Animation animation, const std::shared_ptr<UIAnimationState>& state) {
    switch (animation) {
        case Animation::FadeIn:
            return [state](float v) { state->SetAlpha(v); };
        case Animation::FadeInFromBottom:
            return [state](float v) {
                state->SetAlpha(v);
                state->SetOffset(0, -BlockAnimation::RiseDistance * (1 - Core::Easings::QuadOut(v)));
            };
        case Animation::FadeInWithScale:
            return [state](float v) {
                state->SetAlpha(v);
                state->SetScale(BlockAnimation::StartScale + (1 - BlockAnimation::StartScale) * v);
            };
        case Animation::ScalePunch:
            return [state](float v) {
                state->SetScale(BlockAnimation::StartScale + (1 - BlockAnimation::StartScale) * v);
            };
    }
    return {};
}

}  // namespace

void BlockAnimation::Play() {
    Engine::GameObject* object = target.Get();
    if (!object)
        return;
    if (!state) {
        state = std::make_shared<UIAnimationState>();
        state->SaveState(*object);
    }
    // A restart must not let the old tween's end reset the target in the middle of the new one.
    tween.Kill();
    if (animation != Animation::ScalePunch)
        state->SetAlpha(0);

    tween = Engine::Tweens::To([] { return 0.0f; }, Writer(animation, state), 1.0f, duration)
                .SetDelay(delay)
                .SetLink(*object)
                .OnComplete(Engine::Action([state = state] { state->Reset(); }));
    if (animation == Animation::ScalePunch)
        tween.SetEase(Engine::Ease::OutBack);
}

void BlockAnimation::Stop() {
    tween.Kill();
    tween = {};
    if (state)
        state->Reset();
}

}  // namespace VardixGames::UI
