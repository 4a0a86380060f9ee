#pragma once
// A handle to a running tween (or a sequence seen as a tween); empty when made by default.
// Copies refer to the same tween. Create tweens through Tweens.h or the shorthands.

#include "engine/anim/TweenControls.h"

namespace Engine {

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : TweenControls(std::move(node)) {}
    template <typename S>
    Tween(const TweenControls<S>& other) : TweenControls(other.Node()) {}
};

}  // namespace Engine
