/*
 * Turns a time source into per-frame time. BeginFrame, meant to run once per frame, measures the
 * time since its previous call and updates the deltas, totals and frame count, which then hold
 * until the next call. A new time scale therefore shows in the delta from the next BeginFrame on.
 */
#include "engine/app/Clock.h"

#include <algorithm>

namespace Engine {

namespace {

struct ClockState {
    SystemClock system;
    ClockSource* source = &system;
    double lastMonotonic = 0.0;
    double lastBoot = 0.0;
    bool started = false;
    double frameStart = 0.0;
    float unscaledDelta = 0.0f;
    float delta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
};

ClockState& State() {
    static ClockState* state = new ClockState;
    return *state;
}

}  // namespace

DateTime Clock::UtcNow() {
    return State().source->UtcNow();
}

DateTime Clock::LocalNow() {
    return State().source->LocalNow();
}

// Keeps the highest reading so far: a source that steps back from 10 to 9 still gives 10, so no
// frame gets a negative length.
double Clock::MonotonicSeconds() {
    ClockState& s = State();
    s.lastMonotonic = std::max(s.lastMonotonic, s.source->MonotonicSeconds());
    return s.lastMonotonic;
}

double Clock::BootSeconds() {
    ClockState& s = State();
    s.lastBoot = std::max(s.lastBoot, s.source->BootSeconds());
    return s.lastBoot;
}

float Clock::DeltaTime() {
    return State().delta;
}

float Clock::UnscaledDeltaTime() {
    return State().unscaledDelta;
}

double Clock::TimeSinceStart() {
    return State().time;
}

double Clock::UnscaledTimeSinceStart() {
    return State().unscaledTime;
}

std::int64_t Clock::FrameCount() {
    return State().frameCount;
}

float Clock::TimeScale() {
    return State().timeScale;
}

void Clock::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}

// The source is not owned and must outlive its use here; null goes back to the system clock.
// Clearing started makes the next frame measure 0 rather than the gap between two unrelated
// counts.
void Clock::SetSource(ClockSource* source) {
    ClockState& s = State();
    s.source = source ? source : &s.system;
    // Monotonic time of the new source starts its own count.
    s.lastMonotonic = s.source->MonotonicSeconds();
    s.lastBoot = s.source->BootSeconds();
    s.started = false;
}

ClockSource& Clock::Source() {
    return *State().source;
}

void Clock::BeginFrame() {
    ClockState& s = State();
    double now = MonotonicSeconds();
    // The first frame has no previous one to measure from.
    double elapsed = s.started ? now - s.frameStart : 0.0;
    s.started = true;
    s.frameStart = now;
    s.unscaledDelta = static_cast<float>(elapsed);
    // The cap comes before the scale and leaves the unscaled delta alone: were the cap 0.1, a
    // stall of 2 seconds at scale 0.5 would give 2 unscaled and 0.05 scaled.
    s.delta = std::min(s.unscaledDelta, MaximumDeltaTime) * s.timeScale;
    s.unscaledTime += s.unscaledDelta;
    s.time += s.delta;
    ++s.frameCount;
}

void Clock::Reset() {
    ClockState& s = State();
    s.source = &s.system;
    s.lastMonotonic = 0.0;
    s.lastBoot = 0.0;
    s.started = false;
    s.frameStart = 0.0;
    s.unscaledDelta = 0.0f;
    s.delta = 0.0f;
    s.time = 0.0;
    s.unscaledTime = 0.0;
    s.frameCount = 0;
    s.timeScale = 1.0f;
}

}  // namespace Engine
