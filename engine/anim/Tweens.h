#pragma once
// The tween runner: makes tweens and sequences, steps them once per frame and finds them by
// target. Tweens are never recycled, so a handle stays safe to query after its tween ended.

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/ValueTweener.h"

namespace Engine {

class Tweens {
public:
    // A float from its value at the start to `end` over `duration` seconds.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);

    // Any value type; `distance` measures it for speed-based tweens.
    template <typename T>
    static Tween To(std::function<T()> getter, std::function<void(const T&)> setter,
                    std::type_identity_t<T> end, float duration,
                    typename ValueTweener<T>::Distance distance = nullptr) {
        return Add(
            std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration, distance));
    }

    // Swings the value by `punch` and back to where it started, `vibrato` times.
    template <typename T>
    static Tween Punch(std::function<T()> getter, std::function<void(const T&)> setter,
                       std::type_identity_t<T> punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f) {
        typename ValueTweener<T>::Punch shape{vibrato, std::clamp(elasticity, 0.0f, 1.0f)};
        return Add(
            std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), punch, duration, shape));
    }

    static Sequence NewSequence();

    // Runs a node made elsewhere (custom tweeners).
    static Tween Add(std::shared_ptr<TweenNode> node);

    // Kills every running tween of the target (with `complete`, at its end); returns how many.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static void KillAll(bool complete = false);
    static int ActiveCount();

    // Applies to tweens made afterwards.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    // Multiplies the time of every tween, scaled or not.
    static void SetTimeScale(float scale);
    static float TimeScale();

    // One frame: scaled tweens get `deltaTime`, unscaled ones `unscaledDeltaTime`.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Hooks Update into the host's tween phase; making a tween does it (again after a host reset).
    static void Install();

    // Drops every tween without callbacks and restores the defaults (tests).
    static void Reset();
};

}  // namespace Engine
