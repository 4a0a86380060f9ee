/*
 * Forwards each building call to the SequenceNode behind the handle and returns the handle for
 * chaining; an empty handle ignores the call. The node's true or false result is dropped, so a
 * chain runs on after a refused step.
 */
#include "engine/anim/Sequence.h"

namespace Engine {

// Accepting nothing but a SequenceNode is what makes the static_cast in Timeline() valid.
Sequence::Sequence(std::shared_ptr<SequenceNode> node) : TweenControls(std::move(node)) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (node_)
        Timeline()->Append(tween.Node());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (node_)
        Timeline()->Join(tween.Node());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (node_)
        Timeline()->Prepend(tween.Node());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (node_)
        Timeline()->Insert(at, tween.Node());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (node_)
        Timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (node_)
        Timeline()->PrependInterval(seconds);
    return *this;
}

// Lands at the current end and takes no time: after 2 seconds of content it sits at 2, and a tween
// appended next starts at 2 as well.
Sequence& Sequence::AppendCallback(Action callback) {
    if (node_)
        Timeline()->InsertCallback(node_->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Action callback) {
    if (node_)
        Timeline()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace Engine
