/*
 * Keeps child tweens and callbacks as items with start times, and plays them by turning the
 * sequence's own time into each child's local time. Building calls add items and stretch duration
 * until the sequence starts. Apply then walks the items forward or backward, using lastLocal_,
 * where the previous apply ended, to tell which callbacks were passed. RewindContent resets both
 * for a fresh loop.
 */
#include "engine/anim/SequenceNode.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine {

// This ease bends the timeline as a whole, on top of the eases the children have themselves.
SequenceNode::SequenceNode() {
    ease = Ease::Linear;
}

bool SequenceNode::CanChange() const {
    if (!IsStarted() && IsActive())
        return true;
    Log::Warning("[Tweens] A sequence cannot change once it has started");
    return false;
}

bool SequenceNode::Insert(float at, std::shared_ptr<TweenNode> node) {
    if (!CanChange() || !node || node.get() == this)
        return false;
    if (node->IsStarted() || node->IsSequenced() || !node->IsActive()) {
        Log::Warning("[Tweens] Only a fresh tween can join a sequence");
        return false;
    }
    // From here on Kill and Complete on the child's own handle do nothing, since TweenControls
    // checks this mark.
    node->MarkSequenced();
    // An endless child would hide everything after it: inside a sequence it plays once.
    if (node->loops < 0)
        node->loops = 1;
    at = std::max(at, 0.0f);
    lastInsert_ = at;
    // Has to follow the change of loops above, so the span is that of a finite child, and precede
    // the move of `node` below.
    Grow(at + node->FullSpan());
    items_.push_back({at, 0, std::move(node)});
    return true;
}

bool SequenceNode::InsertCallback(float at, Action callback) {
    if (!CanChange())
        return false;
    at = std::max(at, 0.0f);
    lastInsert_ = at;
    Grow(at);
    // The size before the push is the index the callback gets on the next line.
    items_.push_back({at, callbacks_.size(), nullptr});
    callbacks_.push_back(std::move(callback));
    return true;
}

bool SequenceNode::Prepend(std::shared_ptr<TweenNode> node) {
    if (!CanChange() || !node || node.get() == this || node->IsStarted() || node->IsSequenced())
        return false;
    // Insert cuts an endless child to one pass, so the room made here is one pass too: delay 0.5
    // and duration 2 shift the rest by 2.5.
    Shift(std::max(node->loops < 0 ? node->delay + node->duration : node->FullSpan(), 0.0f));
    if (!Insert(0.0f, std::move(node)))
        return false;
    // Prepended items run first among equals.
    std::rotate(items_.rbegin(), items_.rbegin() + 1, items_.rend());
    return true;
}

bool SequenceNode::PrependInterval(float seconds) {
    if (!CanChange())
        return false;
    Shift(std::max(seconds, 0.0f));
    return true;
}

// Adds no item and leaves lastInsert_ alone, so a Join after an interval still starts with the
// item before it.
bool SequenceNode::AppendInterval(float seconds) {
    if (!CanChange())
        return false;
    duration += std::max(seconds, 0.0f);
    return true;
}

void SequenceNode::Shift(float seconds) {
    for (Item& item : items_)
        item.start += seconds;
    lastInsert_ += seconds;
    duration += seconds;
}

void SequenceNode::Apply(int loop, float time, float previous, bool internalCallbacks) {
    // Odd Yoyo loops run from the end: with duration 3, time 1 becomes local time 2.
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    float local = backward ? duration - time : time;
    if (ease != Ease::Linear && duration > 0.0f)
        local = EaseValue(ease, local / duration) * duration;

    float before = lastLocal_;
    // A negative `previous` marks the first apply of a loop. A Yoyo loop goes on from the end
    // where the last one stopped, so nothing is rewound and a callback exactly at the turning
    // point does not run twice. Otherwise the content is rewound, and -1 lets callbacks at time 0
    // run again.
    if (previous < 0.0f) {
        if (loop > 0 && loopType == LoopType::Yoyo) {
            before = backward ? duration : 0.0f;
        } else {
            if (loop > 0)
                RewindContent();
            before = -1.0f;
        }
    }
    lastLocal_ = local;

    const auto run = [&](Item& item) {
        if (item.node) {
            item.node->GotoLocal(local - item.start, internalCallbacks);
            return;
        }
        // The interval leaves out where the last apply ended and takes in where this one lands. A
        // callback at 1.0 runs on the step from 0.9 to 1.0, and not again on the one from 1.0 to
        // 1.1.
        const bool crossed = local >= before ? before < item.start && item.start <= local
                                             : local <= item.start && item.start < before;
        if (!crossed || !internalCallbacks)
            return;
        const Action& callback = callbacks_[item.callback];
        if (callback.IsAlive())
            callback();
    };
    // Items are walked by index: a callback may kill the sequence, never add to it.
    if (local >= before) {
        // Activity is checked before each item, so nothing further runs once a callback has killed
        // the sequence.
        for (std::size_t i = 0; i < items_.size() && IsActive(); ++i)
            run(items_[i]);
    } else {
        for (std::size_t i = items_.size(); i > 0 && IsActive(); --i)
            run(items_[i - 1]);
    }
}

void SequenceNode::RewindContent() {
    // Last to first, so where children write the same value, the earliest one is rewound last and
    // its value stands.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->node)
            it->node->Rewind();
    }
    lastLocal_ = -1.0f;
}

}  // namespace Engine
