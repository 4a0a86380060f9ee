#include "libs/ui/timers/CountdownTimer.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/Clock.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/Ticker.h"

namespace VardixGames::UI {

CountdownTimer& CountdownTimer::SetKeys(const Lang::LangKey& active, std::optional<Lang::LangKey> elapsed) {
    activeKey = active;
    elapsedKey = std::move(elapsed);
    return *this;
}

CountdownTimer& CountdownTimer::SetProvider(const TimeProvider& provider) {
    if (!provider.IsEmpty())
        timeProvider = provider;
    return *this;
}

void CountdownTimer::Countdown(Engine::DateTime finish) {
    finishDate = finish;
    if (auto* block = activeBlock.Get())
        block->Show();
    if (auto* block = elapsedBlock.Get())
        block->Hide();
    // Bound to this component, so the ticker holds one entry per timer and drops it with the timer.
    Core::Ticker::onEverySecond.Add(Engine::Action::Bind(this, &CountdownTimer::Tick));
    Tick();
}

void CountdownTimer::Tick() {
    if (IsDestroyed()) {
        Stop();
        return;
    }
    const std::int64_t left = (finishDate - timeProvider()).Ticks() / Engine::TimeSpan::TicksPerSecond;
    const std::int64_t seconds = std::max<std::int64_t>(0, left);
    activeKey.Add(timeKey, seconds);
    if (auto* text = label.Get())
        text->Set(activeKey);
    if (seconds == 0)
        Complete();
}

void CountdownTimer::Complete() {
    if (elapsedKey)
        if (auto* text = label.Get())
            text->Set(*elapsedKey);
    Stop();
    onComplete.SafeFire();
    if (auto* block = elapsedBlock.Get())
        block->Show();
    if (auto* block = activeBlock.Get())
        block->Hide();
}

void CountdownTimer::SetElapsed() {
    activeKey.Add(timeKey, 0);
    if (auto* text = label.Get()) {
        text->Set(activeKey);
        if (elapsedKey)
            text->Set(*elapsedKey);
    }
    if (auto* block = elapsedBlock.Get())
        block->Show();
    if (auto* block = activeBlock.Get())
        block->Hide();
}

void CountdownTimer::Stop() {
    Core::Ticker::onEverySecond.Remove(Engine::Action::Bind(this, &CountdownTimer::Tick));
}

Engine::DateTime CountdownTimer::LocalTimeProvider() {
    return Engine::Clock::LocalNow();
}

Engine::DateTime CountdownTimer::UTCTimeProvider() {
    return Engine::Clock::UtcNow();
}

void CountdownTimer::OnDestroy() {
    Stop();
}

}  // namespace VardixGames::UI
