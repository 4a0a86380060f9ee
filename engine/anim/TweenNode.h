#pragma once
// The timeline of one tween or sequence: delay, loops, callbacks, links and the walk from one
// position to the next. Tweens.h owns the running nodes; Tween and Sequence are handles to them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenNode {
public:
    TweenNode();
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Settings, fixed before the node starts.
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;  // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    Ease ease;
    float timeScale = 1.0f;
    bool speedBased = false;  // duration is read as units per second until the start
    bool unscaled = false;    // runs on unscaled frame time
    bool autoKill = true;
    const void* target = nullptr;  // the key of Tweens::Kill(target)

    enum class Event { Start, Update, StepComplete, Complete, Kill };
    void SetCallback(Event event, Action callback);

    // Once the linked object or the watched target is gone the node ends silently: on whatever
    // path reaches it next (update, complete, kill, a parent sequence) it writes and calls nothing.
    void Link(LifeWatch watch) { link_ = std::move(watch); }
    void WatchTarget(LifeWatch watch) { targetWatch_ = std::move(watch); }
    bool AreObjectsAlive() const { return link_.IsAlive() && targetWatch_.IsAlive(); }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsSequenced() const { return sequenced_; }
    void MarkSequenced() { sequenced_ = true; }
    void SetPlaying(bool playing) { playing_ = playing; }

    // The length of one loop plus everything else: delay + duration x loops (infinite: -1).
    float FullSpan() const;
    int CompletedLoops() const { return complete_ ? std::max(loops, 1) : loop_; }

    // One frame of a top-level node.
    void Update(float deltaTime);
    // Inside a sequence: moves to `local` seconds from the node's own start (delay included).
    void GotoLocal(float local, bool internalCallbacks);
    // Back to the start values, without callbacks (a restarting parent replays its children).
    void Rewind();
    // Jumps to the end and fires the completion; nothing for infinite loops.
    void Complete(bool internalCallbacks);
    // Ends the node: with `silent`, or once its objects are gone, no callback runs.
    void Kill(bool silent);

protected:
    // Reads start values and turns a speed into a duration.
    virtual void Startup() {}
    // Applies loop `loop` at `time` seconds into it; `previous` is where it stood, -1 before it began.
    virtual void Apply(int loop, float time, float previous, bool internalCallbacks) = 0;
    // A sequence rewinds its children here; a tweener puts its start value back.
    virtual void RewindContent() = 0;

private:
    void Begin();
    // False, after a silent kill, once the node's objects are gone.
    bool Survives();
    // Walks forward through loops, firing step, update and completion callbacks.
    void Advance(float deltaTime, bool internalCallbacks);
    bool Fire(Event event);
    const Action* Callback(Event event) const;

    // The stepping state sits next to the settings and the callbacks lie apart, made on first
    // use: a frame walks every running node, and most have no callback.
    float elapsedDelay_ = 0.0f;
    float loopTime_ = -1.0f;  // time inside the current loop, -1 before it began
    int loop_ = 0;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool sequenced_ = false;
    LifeWatch link_;
    LifeWatch targetWatch_;
    std::unique_ptr<std::array<Action, 5>> callbacks_;
};

}  // namespace Engine
