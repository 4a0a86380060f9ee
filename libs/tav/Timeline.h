#pragma once
// A scaled clock: relays the frame ticks, multiplied by its time scale, to its own signal, so
// animations on it can be slowed, sped up or frozen alone.

#include <memory>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "libs/core/Signal.h"

namespace Tav {

class TweenFunc;

class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    explicit Timeline(float timeScale = 1);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // The timeline of the whole run, made on first use with time scale 1.
    static const std::shared_ptr<Timeline>& GetDefault();
    // Forgets the default timeline (tests); the next GetDefault makes a new one.
    static void ResetDefault();

    VardixGames::Core::Signal<Engine::TimeSpan> onFrame;
    float timeScale = 1;

    void Tick(Engine::TimeSpan span);
    // Stops following the frame ticks and lets go of everything on it.
    void Destroy();

    // The running tweens on this timeline, held until they stop.
    void Hold(std::shared_ptr<TweenFunc> tween);
    void Release(const TweenFunc& tween);

private:
    bool subscribed_ = false;
    std::vector<std::shared_ptr<TweenFunc>> running_;
};

}  // namespace Tav
