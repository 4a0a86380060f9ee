#include "engine/anim/Curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::Curve;
using Engine::Keyframe;

TEST(CurveTest, HermiteBetweenKeysConstantOutside) {
    struct Case {
        const char* name;
        Curve curve;
        float time;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"empty", Curve(), 3.0f, 0.0f},
        {"one key", Curve({{2.0f, 7.0f, 1.0f, 1.0f}}), -5.0f, 7.0f},
        {"linear middle", Curve::Linear(0.0f, 10.0f, 2.0f, 30.0f), 0.5f, 15.0f},
        {"before the first key", Curve::Linear(0.0f, 10.0f, 2.0f, 30.0f), -1.0f, 10.0f},
        {"after the last key", Curve::Linear(0.0f, 10.0f, 2.0f, 30.0f), 9.0f, 30.0f},
        {"flat tangents quarter", Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"flat tangents middle", Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        // Tangents are slopes per unit of time: over a span of 2 the bulge is twice that of span 1.
        {"tangent scaled by the span", Curve({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 0.0f}}), 1.0f,
         0.25f},
        {"step", Curve({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}}), 0.9f, 1.0f},
        {"second segment",
         Curve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 1.0f, 0.0f}}), 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f);
    }
}

TEST(CurveTest, KeysAreKeptInTimeOrderAndATimeHoldsOneKey) {
    Curve curve({{1.0f, 10.0f}, {0.0f, 0.0f}});
    curve.AddKey({0.5f, 4.0f});
    curve.AddKey({1.0f, 20.0f});
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].value, 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f);  // passes through every key
}

}  // namespace
