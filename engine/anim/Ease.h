#pragma once
// The standard easing curves: each maps progress 0..1 to eased progress, computed in single
// precision. Back overshoots with 1.70158; Elastic and Bounce follow the usual shapes.

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress of t (0..1) along the curve; t outside 0..1 is extrapolated by the formula.
float EaseValue(Ease ease, float t);

}  // namespace Engine
