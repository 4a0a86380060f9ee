#include "scripts/ui/rewardcoins/Timer.h"

#include <utility>

namespace Game {

namespace {

void RunIfAlive(const Engine::Action& action) {
    if (action.IsAlive())
        action();
}

}  // namespace

Timer::Timer(bool isActive, float time, bool isAutoReset, Engine::Action onUpdate, Engine::Action onEnd)
    : isActive(isActive),
      time(time),
      isAutoReset(isAutoReset),
      onUpdate(std::move(onUpdate)),
      onEnd(std::move(onEnd)) {}

void Timer::Update(bool conditionEnd, bool conditionUpdate, float deltaTime) {
    if (!isActive)
        return;
    if (timer >= time) {
        if (!conditionEnd)
            return;
        RunIfAlive(onEnd);
        // The end action may have stopped the timer.
        if (isAutoReset && isActive)
            timer = 0;
        return;
    }
    if (!conditionUpdate)
        return;
    timer += deltaTime;
    RunIfAlive(onUpdate);
}

void Timer::Reset() {
    if (isActive)
        timer = 0;
}

void Timer::Dispose() {
    onUpdate = {};
    onEnd = {};
}

}  // namespace Game
