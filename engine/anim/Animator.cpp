#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Clock.h"

namespace Engine {

std::uint32_t Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
}

void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(StringToHash(name));
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(StringToHash(name));
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::Play(std::string_view state) {
    const int index = Find(state);
    if (index >= 0)
        Enter(index);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ >= 0 ? states_[current_].name : none;
}

void Animator::Start() {
    if (current_ < 0 && !states_.empty())
        Enter(0);
}

void Animator::Update() {
    Step(Clock::DeltaTime());
}

void Animator::Step(float deltaTime) {
    if (current_ < 0) {
        if (states_.empty())
            return;
        Enter(0);
    }
    const AnimatorState& state = states_[current_];
    const float length = Length(state);
    const float before = time_;
    time_ += deltaTime;
    Advance(before, time_);
    bool reachedEnd = ended_;
    if (!ended_ && time_ >= length) {
        reachedEnd = true;
        if (state.loop && length > 0.0f) {
            time_ = std::fmod(time_, length);
            StartTweens();
            Advance(-1.0f, time_);
        } else {
            ended_ = true;
        }
        const std::string name = state.name;
        if (onStateEnd.IsAlive())
            onStateEnd(name);
        if (IsDestroyed())
            return;
    }

    const std::string& currentName = states_[current_].name;
    for (const Transition& transition : transitions_) {
        if (!transition.from.empty() && transition.from != currentName)
            continue;
        if (transition.atEnd && !reachedEnd)
            continue;
        const auto holds = [this](const Condition& c) { return Holds(c); };
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds))
            continue;
        const int target = Find(transition.to);
        if (target < 0)
            continue;
        for (const Condition& c : transition.conditions) {
            if (c.kind == Condition::Kind::Trigger)
                triggers_[StringToHash(c.parameter)] = false;
        }
        Enter(target);
        return;
    }
}

int Animator::Find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void Animator::Enter(int state) {
    Leave();
    current_ = state;
    time_ = 0.0f;
    ended_ = false;
    StartTweens();
    Advance(-1.0f, 0.0f);
}

void Animator::StartTweens() {
    Leave();
    for (const auto& make : states_[current_].tweens)
        running_.push_back(make().SetLink(LifeWatch()));
}

void Animator::Leave() {
    for (Tween& tween : running_)
        tween.Kill();
    running_.clear();
}

// Shows the frame due at `to` and runs the cues passed on the way from `from`.
void Animator::Advance(float from, float to) {
    const AnimatorState& state = states_[current_];
    for (const auto& track : state.frames) {
        if (track.count <= 0 || !track.show.IsAlive())
            continue;
        const auto frame = [&](float t) {
            if (t < 0.0f)
                return -1;
            const int index = track.frameTime > 0.0f ? static_cast<int>(t / track.frameTime) : 0;
            return state.loop ? index % track.count : std::min(index, track.count - 1);
        };
        const int shown = frame(to);
        if (shown != frame(from))
            track.show(shown);
    }
    for (const auto& cue : state.cues) {
        if (from < cue.at && cue.at <= to && cue.play.IsAlive())
            cue.play();
    }
}

float Animator::Length(const AnimatorState& state) const {
    if (state.length > 0.0f)
        return state.length;
    float length = 0.0f;
    for (const Tween& tween : running_)
        length = std::max(length, tween.Node()->FullSpan());
    for (const auto& track : state.frames)
        length = std::max(length, track.frameTime * static_cast<float>(track.count));
    for (const auto& cue : state.cues)
        length = std::max(length, cue.at);
    return length;
}

bool Animator::Holds(const Condition& condition) const {
    const std::uint32_t id = StringToHash(condition.parameter);
    switch (condition.kind) {
        case Condition::Kind::Trigger: {
            auto it = triggers_.find(id);
            return it != triggers_.end() && it->second;
        }
        case Condition::Kind::If:
        case Condition::Kind::IfNot: {
            auto it = bools_.find(id);
            const bool value = it != bools_.end() && it->second;
            return condition.kind == Condition::Kind::If ? value : !value;
        }
        case Condition::Kind::Greater:
        case Condition::Kind::Less: {
            auto it = floats_.find(id);
            const float value = it != floats_.end() ? it->second : 0.0f;
            return condition.kind == Condition::Kind::Greater ? value > condition.threshold
                                                              : value < condition.threshold;
        }
    }
    return false;
}

}  // namespace Engine
