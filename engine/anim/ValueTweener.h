#pragma once
// A tween of one value of type T (float, vectors, colours) through a getter and a setter: either
// from its value at the start to an end value, or a punch that swings around the start value and
// settles back on it. TweenArithmetic<T> says how T blends.

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/anim/TweenArithmetic.h"
#include "engine/anim/TweenNode.h"

namespace Engine {

// The punch's swing at progress t: `vibrato` + 1 half waves that decay to 0, the swings past the
// start value scaled by `elasticity` (0..1).
inline float PunchProfile(float t, int vibrato, float elasticity) {
    const float halfWaves = static_cast<float>(std::max(vibrato, 0) + 1);
    const float swing = std::sin(std::numbers::pi_v<float> * halfWaves * t) * (1.0f - t);
    return swing < 0.0f ? swing * elasticity : swing;
}

template <typename T>
class ValueTweener final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Distance = float (*)(const T&, const T&);

    struct Punch {
        int vibrato = 10;
        float elasticity = 1.0f;
    };

    ValueTweener(Getter getter, Setter setter, T end, float seconds, Distance distance)
        : setter_(std::move(setter)), getter_(std::move(getter)), end_(end), distance_(distance) {
        duration = seconds;
    }

    ValueTweener(Getter getter, Setter setter, T punch, float seconds, Punch shape)
        : setter_(std::move(setter)), punch_(shape), isPunch_(true), getter_(std::move(getter)), end_(punch) {
        duration = seconds;
    }

    const T& StartValue() const { return start_; }

protected:
    void Startup() override {
        if (AreObjectsAlive())
            start_ = getter_();
        change_ = isPunch_ ? end_ : Math::Subtract(end_, start_);
        if (speedBased) {
            const float speed = duration;
            const float length = distance_ ? distance_(start_, end_) : 0.0f;
            duration = speed > 0.0f ? length / speed : 0.0f;
        }
    }

    void Apply(int loop, float time, float /*previous*/, bool /*internalCallbacks*/) override {
        float t = duration > 0.0f ? time / duration : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1)
            t = 1.0f - t;
        const float eased = EaseValue(ease, t);
        T base = start_;
        if (loopType == LoopType::Incremental && !isPunch_)
            base = Math::Add(start_, Math::Scale(change_, static_cast<float>(loop)));
        const float factor = isPunch_ ? PunchProfile(eased, punch_.vibrato, punch_.elasticity) : eased;
        Write(Math::Add(base, Math::Scale(change_, factor)));
    }

    void RewindContent() override { Write(start_); }

private:
    using Math = TweenArithmetic<T>;

    void Write(const T& value) {
        if (AreObjectsAlive())
            setter_(value);
    }

    // What every frame reads comes first; the getter, end and distance serve only the start.
    Setter setter_;
    T start_{};
    T change_{};
    Punch punch_;
    bool isPunch_ = false;
    Getter getter_;
    T end_{};
    Distance distance_ = nullptr;
};

}  // namespace Engine
