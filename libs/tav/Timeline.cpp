#include "libs/tav/Timeline.h"

#include "libs/core/Ticker.h"
#include "libs/tav/TweenFunc.h"

namespace Tav {

using VardixGames::Core::Ticker;

namespace {

std::shared_ptr<Timeline>& DefaultTimeline() {
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static std::shared_ptr<Timeline>& timeline = *new std::shared_ptr<Timeline>;
    return timeline;
}

}  // namespace

Timeline::Timeline(float scale) : timeScale(scale) {
    Ticker::onSpanTick.Add(Engine::Delegate<void(Engine::TimeSpan)>::Bind(this, &Timeline::Tick));
    subscribed_ = true;
}

Timeline::~Timeline() {
    Destroy();
}

const std::shared_ptr<Timeline>& Timeline::GetDefault() {
    auto& timeline = DefaultTimeline();
    if (!timeline)
        timeline = std::make_shared<Timeline>();
    return timeline;
}

void Timeline::ResetDefault() {
    if (auto& timeline = DefaultTimeline()) {
        timeline->Destroy();
        timeline.reset();
    }
}

void Timeline::Tick(Engine::TimeSpan span) {
    std::shared_ptr<Timeline> keep = weak_from_this().lock();
    onFrame.Fire(Engine::TimeSpan::FromSeconds(span.TotalSeconds() * timeScale));
}

// The tweens still on it never get another frame, so they are let go (last, as they may hold the
// last reference to this timeline).
void Timeline::Destroy() {
    std::shared_ptr<Timeline> keep = weak_from_this().lock();
    onFrame.RemoveAll();
    std::vector<std::shared_ptr<TweenFunc>> dropped = std::move(running_);
    running_.clear();
    if (subscribed_) {
        subscribed_ = false;
        Ticker::onSpanTick.Remove(Engine::Delegate<void(Engine::TimeSpan)>::Bind(this, &Timeline::Tick));
    }
}

void Timeline::Hold(std::shared_ptr<TweenFunc> tween) {
    running_.push_back(std::move(tween));
}

void Timeline::Release(const TweenFunc& tween) {
    std::erase_if(running_, [&](const auto& held) { return held.get() == &tween; });
}

}  // namespace Tav
