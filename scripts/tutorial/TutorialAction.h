#pragma once
// One awaited step of a tutorial script: it waits for a time, a condition polled every frame or a
// signal, and then advances its tutorial. The kinds arm their wait when they are made; the
// tutorial makes a step current with Init and drops it with Clear, after which nothing it armed
// reaches the tutorial again.

#include <functional>
#include <memory>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "libs/core/Signal.h"
#include "libs/core/SignalTag.h"

namespace Game {

class Tutorial;

class TutorialAction : public std::enable_shared_from_this<TutorialAction> {
public:
    TutorialAction() = default;
    virtual ~TutorialAction();
    TutorialAction(const TutorialAction&) = delete;
    TutorialAction& operator=(const TutorialAction&) = delete;

    // Which wait ended the step; set just before the step advances its tutorial.
    bool isTimeOver = false;
    bool isSignal = false;
    bool isPredicate = false;

    Tutorial* Step() const { return step_; }
    void Init(Tutorial& step) { step_ = &step; }
    virtual void Start() {}
    // Advances the owning tutorial.
    void Complete();

    // The condition is asked on every frame until it holds. A condition that throws is dropped by
    // the scheduler, which reports it; the step then waits for good.
    TutorialAction& WaitPredicate(std::function<bool()> completeAction);
    TutorialAction& WaitTime(float seconds);
    // `owner` watches the object that holds the signal: once it is gone the handler is not
    // removed from it, since the signal went with it.
    TutorialAction& WaitSignal(VardixGames::Core::Signal<>& signal, VardixGames::Core::SignalTag tag = {},
                               Engine::LifeWatch owner = {});
    TutorialAction& WaitTapSignal(VardixGames::Core::Signal<>& signal, Engine::LifeWatch owner = {});
    // The argument is ignored. Clear removes this handler too, so a later fire cannot advance a
    // cleared script.
    template <typename T>
    TutorialAction& WaitSignal(VardixGames::Core::Signal<T>& signal, Engine::LifeWatch owner = {}) {
        Engine::Delegate<void(T)> handler =
            Engine::Delegate<void(T)>([this](T) { Advance([] {}); }).WatchedBy(LifeWatch());
        signal.Once(handler);
        removeTypedHandler_ = [&signal, handler, owner] {
            if (owner.IsAlive())
                signal.Remove(handler);
        };
        return *this;
    }

    // Cancels every wait this step armed.
    virtual void Clear();

    Engine::LifeWatch LifeWatch() const { return lifetime_.Watch(); }

protected:
    bool IsCleared() const { return cleared_; }

private:
    void CheckAction();
    void TimeElapsed();
    void WhenSignal();
    // Marks the ending and advances the tutorial; the tutorial drops this step on the way, so the
    // step keeps itself alive until the call returns.
    void Advance(const std::function<void()>& mark);

    Tutorial* step_ = nullptr;
    std::function<bool()> completeAction_;
    VardixGames::Core::Signal<>* signal_ = nullptr;
    VardixGames::Core::SignalTag signalTag_;
    Engine::LifeWatch signalOwner_;
    std::function<void()> removeTypedHandler_;
    bool cleared_ = false;
    Engine::Lifetime lifetime_;
};

}  // namespace Game
