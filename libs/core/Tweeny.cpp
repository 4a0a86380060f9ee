#include "libs/core/Tweeny.h"

#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "libs/core/Ticker.h"

namespace VardixGames::Core {

std::shared_ptr<Tweeny> Tweeny::Play(float time) {
    auto tween = Create();
    tween->ResetTime(time);
    tween->Start();
    return tween;
}

Tweeny& Tweeny::OnUpdate(Handler handler) {
    updateHandler = std::move(handler);
    return *this;
}

Tweeny& Tweeny::OnComplete(Handler handler) {
    completeHandler = std::move(handler);
    return *this;
}

Tweeny& Tweeny::Once() {
    disposeAfterComplete = true;
    return *this;
}

Tweeny& Tweeny::SetLoops(int count, bool pingPong) {
    loops = count;
    yoyo = pingPong;
    return *this;
}

Tweeny& Tweeny::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

Tweeny& Tweeny::ResetTime(float time) {
    loopTime = time;
    current = 0.0f;
    return *this;
}

void Tweeny::Start() {
    Ticker::onSpanTick.Add(TickHandler());
    running_ = shared_from_this();
    Update();
}

void Tweeny::Stop() {
    Ticker::onSpanTick.Remove(TickHandler());
    // Dropping the self-reference last: it may be the final owner.
    auto keep = std::move(running_);
}

void Tweeny::Restart() {
    current = 0.0f;
    Start();
}

void Tweeny::Tick(Engine::TimeSpan delta) {
    current += static_cast<float>(delta.TotalSeconds());
    Update();
}

void Tweeny::Update() {
    const float d = current - delay;
    if (d >= 0.0f)
        UpdateAt(d);
}

void Tweeny::UpdateAt(float d) {
    auto keep = shared_from_this();  // a handler may drop the last outside reference
    const bool ended = loops != 0 && d >= loopTime * static_cast<float>(loops);
    if (ended) {
        rate = !yoyo || loops % 2 != 0 ? 1.0f : 0.0f;
    } else {
        float r = std::fmod(d, loopTime) / loopTime;
        if (yoyo && static_cast<long long>(std::floor(d / loopTime)) % 2 != 0)
            r = 1.0f - r;
        rate = Engine::Numbers::Clamp01(r);
    }
    Call(updateHandler, "update");
    if (ended) {
        Stop();
        Call(completeHandler, "complete");
        if (disposeAfterComplete)
            Dispose();
    }
}

void Tweeny::Dispose(bool complete) {
    if (isDisposed)
        return;
    auto keep = shared_from_this();
    isDisposed = true;
    if (complete) {
        // Past the delay as well; the end is reported as reached even where adding the delay
        // and taking it off again rounds below it.
        current = delay + total();
        UpdateAt(total());
    }
    Stop();
    completeHandler = {};
    updateHandler = {};
}

Engine::Delegate<void(Engine::TimeSpan)> Tweeny::TickHandler() {
    return Engine::Delegate<void(Engine::TimeSpan)>::Bind(this, &Tweeny::Tick);
}

void Tweeny::Call(const Handler& handler, const char* what) {
    if (!handler.IsAlive())
        return;
    try {
        handler(*this);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[Tweeny] ") + what + " handler failed: " + error.what());
    }
}

}  // namespace VardixGames::Core
