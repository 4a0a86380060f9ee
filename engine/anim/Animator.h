#pragma once
// A small state machine for visual effects: named states (AnimatorState), parameters (triggers,
// bools, floats) and transitions that move between states when their conditions hold, checked
// once per frame. A state that reaches its end reports it through onStateEnd.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {

class Animator : public Component {
public:
    struct Condition {
        enum class Kind { Trigger, If, IfNot, Greater, Less };
        std::string parameter;
        Kind kind = Kind::Trigger;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        bool atEnd = false;  // only once `from` has reached its end
    };

    // The id of a parameter name; the string overloads below use it.
    static std::uint32_t StringToHash(std::string_view name);

    // The first state added is where the animator starts.
    void AddState(AnimatorState state);
    void AddTransition(Transition transition);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::uint32_t id) { triggers_[id] = true; }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::uint32_t id) { triggers_[id] = false; }
    void SetBool(std::string_view name, bool value) { bools_[StringToHash(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats_[StringToHash(name)] = value; }
    float GetFloat(std::string_view name) const;

    // Enters the state now, whatever the transitions say; an unknown name changes nothing.
    void Play(std::string_view state);
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }

    // One frame: advances the current state, then takes the first transition that applies.
    void Step(float deltaTime);

    Delegate<void(const std::string&)> onStateEnd;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { Leave(); }

private:
    int Find(std::string_view name) const;
    void Enter(int state);
    void StartTweens();
    void Leave();
    void Advance(float from, float to);
    float Length(const AnimatorState& state) const;
    bool Holds(const Condition& condition) const;

    std::vector<AnimatorState> states_;
    std::vector<Transition> transitions_;
    std::unordered_map<std::uint32_t, bool> triggers_;
    std::unordered_map<std::uint32_t, bool> bools_;
    std::unordered_map<std::uint32_t, float> floats_;
    std::vector<Tween> running_;
    int current_ = -1;
    float time_ = 0.0f;
    bool ended_ = false;
};

}  // namespace Engine
