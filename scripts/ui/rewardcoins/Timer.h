#pragma once
// A countdown its owner steps once a frame: it counts only while the owner says so and fires its
// end action on the first step at which the owner allows it once the time is up.

#include "engine/base/Delegate.h"

namespace Game {

class Timer {
public:
    bool isActive = false;
    float time = 0;
    float timer = 0;
    bool isAutoReset = false;
    Engine::Action onUpdate;
    Engine::Action onEnd;

    Timer(bool isActive, float time, bool isAutoReset, Engine::Action onUpdate, Engine::Action onEnd);
    ~Timer() { Dispose(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // One frame of `deltaTime` seconds: when the time is up, ends if `conditionEnd` holds;
    // otherwise counts if `conditionUpdate` holds.
    void Update(bool conditionEnd, bool conditionUpdate, float deltaTime);
    void Reset();
    // Forgets both actions.
    void Dispose();
};

}  // namespace Game
