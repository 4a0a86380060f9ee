#include "libs/tav/TweenFunc.h"

#include <algorithm>
#include <cmath>

namespace Tav {

std::shared_ptr<TweenFunc> TweenFunc::Play(float time, const Handler& updateFunc, const Handler& completeFunc,
                                           std::shared_ptr<Timeline> timeline) {
    auto tween = std::make_shared<TweenFunc>();
    tween->timeline = timeline ? std::move(timeline) : Timeline::GetDefault();
    if (!updateFunc.IsEmpty())
        tween->OnProgress->Add(updateFunc);
    if (!completeFunc.IsEmpty())
        tween->OnComplete->Add(completeFunc);
    tween->loopTime = time;
    tween->current = 0;
    tween->Start();
    return tween;
}

// The timeline holds a running tween, so a tween nobody holds runs to its end.
TweenFunc& TweenFunc::Start() {
    if (!timeline || isDisposed)
        return *this;
    if (!subscribed_) {
        subscribed_ = true;
        timeline->onFrame.Add(TickCall());
        timeline->Hold(shared_from_this());
    }
    Update();
    return *this;
}

TweenFunc& TweenFunc::Stop() {
    std::shared_ptr<TweenFunc> keep = weak_from_this().lock();
    Unsubscribe();
    return *this;
}

TweenFunc& TweenFunc::Pause() {
    return Stop();
}

TweenFunc& TweenFunc::Restart() {
    current = 0;
    return Start();
}

TweenFunc& TweenFunc::ResetTime(float time) {
    loopTime = time;
    current = 0;
    return *this;
}

TweenFunc& TweenFunc::SetLoops(int count, bool backAndForth) {
    loops = count;
    yoyo = backAndForth;
    return *this;
}

TweenFunc& TweenFunc::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

TweenFunc& TweenFunc::Once() {
    disposeAfterComplete = true;
    return *this;
}

TweenFunc& TweenFunc::WhenComplete(const Handler& handler) {
    if (OnComplete)
        OnComplete->Once(handler);
    return *this;
}

TweenFunc& TweenFunc::WhenProgress(const Handler& handler) {
    if (OnProgress)
        OnProgress->Once(handler);
    return *this;
}

void TweenFunc::Tick(Engine::TimeSpan span) {
    current += static_cast<float>(span.TotalSeconds());
    Update();
}

void TweenFunc::Update() {
    std::shared_ptr<TweenFunc> keep = weak_from_this().lock();
    float elapsed = current - delay;
    if (elapsed < 0)
        return;
    bool over = LoopsOver(elapsed);
    if (over) {
        rate = loops % 2 != 0 ? 1.0f : 0.0f;
    } else {
        float c = std::fmod(elapsed, loopTime) / loopTime;
        if (yoyo && static_cast<long long>(std::floor(elapsed / loopTime)) % 2 != 0)
            c = 1 - c;
        rate = std::clamp(c, 0.0f, 1.0f);
    }
    if (OnProgress)
        OnProgress->Fire(*this);
    if (!over)
        return;
    Unsubscribe();
    if (OnComplete)
        OnComplete->Fire(*this);
    if (disposeAfterComplete)
        Dispose(false);
}

void TweenFunc::Dispose(bool complete) {
    if (isDisposed)
        return;
    isDisposed = true;
    std::shared_ptr<TweenFunc> keep = weak_from_this().lock();
    // Past the delay too, or a delayed tween would never complete.
    if (complete) {
        current = delay + total();
        Update();
    }
    Unsubscribe();
    timeline.reset();
    for (auto* signal : {OnComplete.get(), OnProgress.get()})
        if (signal)
            signal->Dispose();
    OnComplete.reset();
    OnProgress.reset();
}

// May let go of the last hold on this tween: callers keep it alive around the call.
void TweenFunc::Unsubscribe() {
    if (!subscribed_ || !timeline)
        return;
    subscribed_ = false;
    timeline->onFrame.Remove(TickCall());
    timeline->Release(*this);
}

}  // namespace Tav
