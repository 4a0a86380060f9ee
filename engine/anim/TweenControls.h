#pragma once
// The chainable settings and controls shared by Tween and Sequence handles. A handle may be
// empty (no tween); every call on an empty or finished handle is harmless.

#include <memory>
#include <utility>

#include "engine/anim/TweenNode.h"

namespace Engine {

template <typename Self>
class TweenControls {
public:
    Self& SetEase(Ease ease) {
        return Set([&](TweenNode& n) { n.ease = ease; });
    }
    Self& SetDelay(float seconds) {
        return Set([&](TweenNode& n) { n.delay = seconds; });
    }
    // -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenNode& n) {
            n.loops = loops;
            n.loopType = type;
        });
    }
    // The duration given at creation becomes a speed in units per second.
    Self& SetSpeedBased(bool speedBased = true) {
        return Set([&](TweenNode& n) { n.speedBased = speedBased; });
    }
    // With `unscaled` the tween ignores the clock's time scale (it runs while the game is slowed or frozen).
    Self& SetUpdate(bool unscaled) {
        return Set([&](TweenNode& n) { n.unscaled = unscaled; });
    }
    Self& SetTimeScale(float scale) {
        return Set([&](TweenNode& n) { n.timeScale = scale; });
    }
    Self& SetAutoKill(bool autoKill) {
        return Set([&](TweenNode& n) { n.autoKill = autoKill; });
    }
    // The key that Tweens::Kill(target) and Tweens::Complete(target) find it by.
    Self& SetTarget(const void* target) {
        return Set([&](TweenNode& n) { n.target = target; });
    }
    // Keyed by an object whose writes stop once it is gone.
    template <Watchable T>
    Self& SetTarget(const T& object) {
        return Set([&](TweenNode& n) {
            n.target = &object;
            n.WatchTarget(object.LifeWatch());
        });
    }
    // Dies silently, without callbacks, once the object is gone.
    Self& SetLink(LifeWatch watch) {
        return Set([&](TweenNode& n) { n.Link(std::move(watch)); });
    }
    template <Watchable T>
    Self& SetLink(const T& object) {
        return SetLink(object.LifeWatch());
    }

    Self& OnStart(Action callback) {
        return Set([&](TweenNode& n) { n.SetCallback(TweenNode::Event::Start, std::move(callback)); });
    }
    Self& OnUpdate(Action callback) {
        return Set([&](TweenNode& n) { n.SetCallback(TweenNode::Event::Update, std::move(callback)); });
    }
    Self& OnStepComplete(Action callback) {
        return Set([&](TweenNode& n) { n.SetCallback(TweenNode::Event::StepComplete, std::move(callback)); });
    }
    Self& OnComplete(Action callback) {
        return Set([&](TweenNode& n) { n.SetCallback(TweenNode::Event::Complete, std::move(callback)); });
    }
    Self& OnKill(Action callback) {
        return Set([&](TweenNode& n) { n.SetCallback(TweenNode::Event::Kill, std::move(callback)); });
    }

    // With `complete` it first jumps to the end, so the end values and OnComplete happen.
    void Kill(bool complete = false) const {
        if (!node_ || node_->IsSequenced())
            return;
        if (complete)
            node_->Complete(false);
        node_->Kill(false);
    }
    // Jumps to the end; a sequence's own callbacks run only `withCallbacks`.
    void Complete(bool withCallbacks = false) const {
        if (node_ && !node_->IsSequenced())
            node_->Complete(withCallbacks);
    }
    void Pause() const {
        if (node_)
            node_->SetPlaying(false);
    }
    void Play() const {
        if (node_)
            node_->SetPlaying(true);
    }

    bool IsActive() const { return node_ && node_->IsActive(); }
    bool IsPlaying() const { return node_ && node_->IsPlaying(); }
    bool IsComplete() const { return node_ && node_->IsComplete(); }
    int CompletedLoops() const { return node_ ? node_->CompletedLoops() : 0; }
    float Duration() const { return node_ ? node_->duration : 0.0f; }

    const std::shared_ptr<TweenNode>& Node() const { return node_; }
    bool operator==(const TweenControls& other) const { return node_ == other.node_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    template <typename F>
    Self& Set(F&& change) {
        if (node_)
            change(*node_);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<TweenNode> node_;
};

}  // namespace Engine
