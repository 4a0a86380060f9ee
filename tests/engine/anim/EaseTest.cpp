#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ease;
using Engine::EaseValue;

constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// Single precision leaves the trigonometric and overshooting curves a few ulps off their ends.
constexpr float kEndTolerance = 4e-7f;

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, kEndTolerance);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, kEndTolerance);
    }
}

TEST(EaseTest, PinnedValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397461f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f);
    }
}

TEST(EaseTest, InOutCurvesAreHalfwayAtTheMiddleAndSymmetric) {
    const Ease inOut[] = {Ease::InOutSine,    Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint,   Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease ease : inOut) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 0.2f) + EaseValue(ease, 0.8f), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, OvershootingCurvesLeaveTheRangeOthersStayInside) {
    float outBackPeak = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        outBackPeak = std::max(outBackPeak, EaseValue(Ease::OutBack, t));
        for (Ease ease : {Ease::OutQuad, Ease::InOutQuart, Ease::OutBounce, Ease::InOutCirc, Ease::OutExpo}) {
            EXPECT_GE(EaseValue(ease, t), -1e-6f);
            EXPECT_LE(EaseValue(ease, t), 1.0f + 1e-6f);
        }
    }
    // The classic overshoot of 1.70158 peaks about 10 % past the end.
    EXPECT_NEAR(outBackPeak, 1.1f, 0.001f);
}

}  // namespace
