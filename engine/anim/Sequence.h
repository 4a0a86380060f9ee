#pragma once
// A handle to a sequence: tweens and callbacks placed on one timeline (Append, Join, Insert,
// Prepend, intervals). Build it in the frame it is made; it cannot change once it has started.

#include "engine/anim/SequenceNode.h"
#include "engine/anim/Tween.h"

namespace Engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceNode> node);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Action callback);
    Sequence& InsertCallback(float at, Action callback);

private:
    SequenceNode* Timeline() const { return static_cast<SequenceNode*>(node_.get()); }
};

}  // namespace Engine
