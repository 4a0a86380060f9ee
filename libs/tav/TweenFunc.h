#pragma once
// A progress value from 0 to 1 driven by a timeline, with a delay, loops and back-and-forth
// playback, reported through two signals. A running tween keeps itself alive until it stops.

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/Signal.h"
#include "libs/tav/Timeline.h"

namespace Tav {

class TweenFunc : public std::enable_shared_from_this<TweenFunc> {
public:
    using Handler = Engine::Delegate<void(TweenFunc&)>;

    TweenFunc() = default;
    TweenFunc(const TweenFunc&) = delete;
    TweenFunc& operator=(const TweenFunc&) = delete;

    // A new running tween of `time` seconds on `timeline` (the default one when none).
    static std::shared_ptr<TweenFunc> Play(float time, const Handler& updateFunc = {},
                                           const Handler& completeFunc = {},
                                           std::shared_ptr<Timeline> timeline = nullptr);

    std::shared_ptr<Timeline> timeline;
    float loopTime = 0;
    float current = 0;
    float rate = 0;
    float delay = 0;
    // 0 loops forever.
    int loops = 1;
    bool yoyo = false;
    bool disposeAfterComplete = false;
    bool isDisposed = false;
    std::unique_ptr<VardixGames::Core::Signal<TweenFunc&>> OnComplete =
        std::make_unique<VardixGames::Core::Signal<TweenFunc&>>();
    std::unique_ptr<VardixGames::Core::Signal<TweenFunc&>> OnProgress =
        std::make_unique<VardixGames::Core::Signal<TweenFunc&>>();

    float total() const { return loopTime * static_cast<float>(loops); }

    TweenFunc& Start();
    TweenFunc& Stop();
    TweenFunc& Pause();
    TweenFunc& Restart();
    TweenFunc& ResetTime(float time);
    TweenFunc& SetLoops(int count, bool backAndForth = true);
    TweenFunc& SetDelay(float seconds);
    TweenFunc& Once();
    // Handlers for the next firing only.
    TweenFunc& WhenComplete(const Handler& handler);
    TweenFunc& WhenProgress(const Handler& handler);

    void Tick(Engine::TimeSpan span);
    void Update();
    void Dispose(bool complete = false);

private:
    void Unsubscribe();
    bool LoopsOver(float elapsed) const {
        return loops != 0 && elapsed >= loopTime * static_cast<float>(loops);
    }

    Engine::Delegate<void(Engine::TimeSpan)> TickCall() {
        return Engine::Delegate<void(Engine::TimeSpan)>::Bind(this, &TweenFunc::Tick);
    }

    bool subscribed_ = false;
};

}  // namespace Tav
