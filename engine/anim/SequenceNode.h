#pragma once
// A timeline of tweens and callbacks placed at fixed times; it runs them as one tween with its
// own delay, loops and ease (linear unless set).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/anim/TweenNode.h"

namespace Engine {

class SequenceNode final : public TweenNode {
public:
    SequenceNode();

    // Each returns false when the sequence has started and can no longer change.
    bool Insert(float at, std::shared_ptr<TweenNode> node);
    bool InsertCallback(float at, Action callback);
    bool Append(std::shared_ptr<TweenNode> node) { return Insert(duration, std::move(node)); }
    // At the start time of the item appended or inserted last.
    bool Join(std::shared_ptr<TweenNode> node) { return Insert(lastInsert_, std::move(node)); }
    // Moves everything later by the node's span (or `seconds`) and puts the node first.
    bool Prepend(std::shared_ptr<TweenNode> node);
    bool PrependInterval(float seconds);
    bool AppendInterval(float seconds);

protected:
    void Apply(int loop, float time, float previous, bool internalCallbacks) override;
    void RewindContent() override;

private:
    // Small, so a frame's walk through the timeline stays in few cache lines.
    struct Item {
        float start = 0.0f;
        std::size_t callback = 0;         // index into callbacks_, for an item without a node
        std::shared_ptr<TweenNode> node;  // empty for a callback
    };

    bool CanChange() const;
    void Shift(float seconds);
    void Grow(float end) { duration = std::max(duration, end); }

    std::vector<Item> items_;
    std::vector<Action> callbacks_;
    float lastInsert_ = 0.0f;
    float lastLocal_ = -1.0f;  // eased time of the last apply, -1 before the loop began
};

}  // namespace Engine
