#include "libs/tav/Timeline.h"

#include "libs/core/Ticker.h"

namespace Tav {

using VardixGames::Core::Ticker;

namespace {

std::shared_ptr<Timeline>& DefaultTimeline() {
    static std::shared_ptr<Timeline> timeline;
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
    onFrame.Fire(Engine::TimeSpan::FromSeconds(span.TotalSeconds() * timeScale));
}

// The tweens still on it never get another frame; dropping them ends the ownership they hold.
void Timeline::Destroy() {
    onFrame.RemoveAll();
    if (!subscribed_)
        return;
    subscribed_ = false;
    Ticker::onSpanTick.Remove(Engine::Delegate<void(Engine::TimeSpan)>::Bind(this, &Timeline::Tick));
}

}  // namespace Tav
