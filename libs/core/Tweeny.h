#pragma once
// A minimal tween on the frame-time signal: its own clock, a rate from 0 to 1 with loops,
// ping-pong and a start delay, and update and completion handlers. A running tween keeps
// itself alive until it stops, completes or is disposed, like a fire-and-forget animation.

#include <functional>
#include <memory>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "engine/base/TimeSpan.h"

namespace VardixGames::Core {

class Tweeny : public std::enable_shared_from_this<Tweeny> {
public:
    using Handler = Engine::Delegate<void(Tweeny&)>;

    static std::shared_ptr<Tweeny> Create() { return std::shared_ptr<Tweeny>(new Tweeny()); }
    // A new tween of one loop of `time` seconds, started.
    static std::shared_ptr<Tweeny> Play(float time);

    float loopTime = 0.0f;
    float current = 0.0f;
    float rate = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // 0 runs endlessly
    bool yoyo = false;
    bool disposeAfterComplete = false;
    bool isDisposed = false;
    Handler completeHandler;
    Handler updateHandler;

    float total() const { return loopTime * static_cast<float>(loops); }

    Tweeny& OnUpdate(Handler handler);
    Tweeny& OnComplete(Handler handler);
    Tweeny& Once();
    Tweeny& SetLoops(int count, bool pingPong = true);
    Tweeny& SetDelay(float seconds);
    Tweeny& ResetTime(float time);

    void Start();
    void Stop();
    void Pause() { Stop(); }
    void Restart();
    void Tick(Engine::TimeSpan delta);
    void Update();
    void Dispose(bool complete = false);

    Engine::LifeWatch LifeWatch() const { return lifetime_.Watch(); }

private:
    Tweeny() = default;
    Engine::Delegate<void(Engine::TimeSpan)> TickHandler();
    // Reports the rate at `d` seconds past the delay, and completes at the end.
    void UpdateAt(float d);
    void Call(const Handler& handler, const char* what);

    Engine::Lifetime lifetime_;
    std::shared_ptr<Tweeny> running_;  // self-ownership while subscribed
};

}  // namespace VardixGames::Core
