/*
 * Walks one tween or sequence along its timeline. A top-level node is stepped by Update, which
 * spends the delay and hands the rest to Advance; a node inside a sequence is placed by GotoLocal,
 * which can also go backwards. Begin runs once, before the first Apply, since Startup may still
 * change the duration. The position is the current loop plus the time inside it.
 */
#include "engine/anim/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"

namespace Engine {
namespace {

// A speed-based loop of almost no length must not spin a frame forever.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

TweenNode::TweenNode() : ease(Tweens::DefaultEase()) {}

void TweenNode::SetCallback(Event event, Action callback) {
    if (!callbacks_)
        callbacks_ = std::make_unique<std::array<Action, 5>>();
    (*callbacks_)[static_cast<std::size_t>(event)] = std::move(callback);
}

const Action* TweenNode::Callback(Event event) const {
    if (!callbacks_)
        return nullptr;
    const Action& callback = (*callbacks_)[static_cast<std::size_t>(event)];
    return callback.IsAlive() ? &callback : nullptr;
}

float TweenNode::FullSpan() const {
    if (loops < 0)
        return -1.0f;
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenNode::Update(float deltaTime) {
    if (!active_ || !playing_ || !Survives())
        return;
    deltaTime *= timeScale;
    if (elapsedDelay_ < delay) {
        elapsedDelay_ += deltaTime;
        if (elapsedDelay_ < delay)
            return;
        // Time past the end of the delay is not lost: with a delay of 0.5, 0.3 already elapsed and
        // a step of 0.3, the first loop is entered at 0.1.
        deltaTime = elapsedDelay_ - delay;
    }
    if (!started_) {
        Begin();
        if (!active_)
            return;
    }
    Advance(deltaTime, true);
}

void TweenNode::GotoLocal(float local, bool internalCallbacks) {
    if (!active_ || !Survives())
        return;
    if (local < delay) {
        if (started_ && (loop_ > 0 || loopTime_ > 0.0f || complete_))
            Rewind();
        return;
    }
    if (!started_) {
        Begin();
        if (!active_)
            return;
    }
    const int count = std::max(loops, 1);
    const float position = std::min(local - delay, duration * static_cast<float>(count));
    const float current = static_cast<float>(loop_) * duration + std::max(loopTime_, 0.0f);
    if (position >= current) {
        if (!complete_)
            Advance(position - current, internalCallbacks);
        return;
    }
    // Backwards, when a yoyo parent walks back through this node.
    complete_ = false;
    // With a duration of 2, a position of 3 is loop 1 at time 1. Landing in a different loop from
    // the one it stood in passes -1 as the previous time.
    const int loop = duration > 0.0f ? std::min(static_cast<int>(position / duration), count - 1) : 0;
    const float time = position - static_cast<float>(loop) * duration;
    const float previous = loop == loop_ ? loopTime_ : -1.0f;
    loop_ = loop;
    Apply(loop, time, previous, internalCallbacks);
    loopTime_ = time;
    if (active_)
        Fire(Event::Update);
}

void TweenNode::Rewind() {
    if (!started_ || !Survives())
        return;
    loop_ = 0;
    loopTime_ = -1.0f;
    complete_ = false;
    RewindContent();
}

void TweenNode::Complete(bool internalCallbacks) {
    if (!active_ || complete_ || loops < 0 || !Survives())
        return;
    if (!started_) {
        elapsedDelay_ = delay;
        Begin();
        if (!active_)
            return;
    }
    // The full length already reaches the end from wherever the node stands; the extra second
    // keeps rounding from leaving the last loop just short.
    Advance(duration * static_cast<float>(std::max(loops, 1)) + 1.0f, internalCallbacks);
}

void TweenNode::Kill(bool silent) {
    if (!active_)
        return;
    // Cleared before the callback runs, so a Kill callback that kills the node again returns at
    // once.
    active_ = false;
    playing_ = false;
    if (silent || !AreObjectsAlive())
        return;
    if (const Action* onKill = Callback(Event::Kill))
        (*onKill)();
}

bool TweenNode::Survives() {
    if (AreObjectsAlive())
        return true;
    Kill(true);
    return false;
}

void TweenNode::Begin() {
    started_ = true;
    Startup();
    Fire(Event::Start);
}

void TweenNode::Advance(float deltaTime, bool internalCallbacks) {
    if (complete_)
        return;
    // An endless node of zero length counts as being in its last loop, so it completes instead of
    // looping without end.
    const auto isLastLoop = [this] {
        return loops >= 0 ? loop_ >= std::max(loops, 1) - 1 : duration <= 0.0f;
    };
    float time = std::max(loopTime_, 0.0f) + deltaTime;
    int crossed = 0;
    // Each loop passed is applied at its exact end first: with a duration of 1, a loop time of
    // 0.75 and a step of 0.5, loop 0 is applied at 1 and loop 1 at 0.25.
    while (time >= duration && !isLastLoop()) {
        Apply(loop_, duration, loopTime_, internalCallbacks);
        if (!active_ || !Fire(Event::StepComplete))
            return;
        time -= duration;
        ++loop_;
        loopTime_ = -1.0f;
        if (++crossed == kMaxLoopsPerStep)
            time = std::fmod(time, duration);
    }
    const bool finished = isLastLoop() && time >= duration;
    if (finished)
        time = duration;
    Apply(loop_, time, loopTime_, internalCallbacks);
    loopTime_ = time;
    if (!active_ || !Fire(Event::Update))
        return;
    if (!finished)
        return;
    complete_ = true;
    if (!Fire(Event::StepComplete) || !Fire(Event::Complete))
        return;
    // A sequenced node stays active after completing, so its parent can still rewind and replay
    // it.
    if (autoKill && !sequenced_)
        Kill(false);
}

bool TweenNode::Fire(Event event) {
    if (const Action* callback = Callback(event))
        (*callback)();
    // A callback may have destroyed the node's objects: the walk stops there.
    return active_ && Survives();
}

}  // namespace Engine
