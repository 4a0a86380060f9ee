/*
 * Checks how colours become bytes and how a gradient is evaluated from separate colour and alpha
 * keys, blended, stepped or given out of order.
 */
#include "engine/ui/Gradient.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ColorTest, ConvertsToBytesRoundingHalfToEven) {
    // 0.5 * 255 = 127.5 rounds to the even 128; out-of-range channels clamp.
    EXPECT_EQ((Color{0.5f, 1.5f, -1.0f, 0.5f}.ToColor32()), (Color32{128, 255, 0, 128}));
    // The value holds one byte per channel, red highest; alpha is not part of it and becomes 255.
    EXPECT_EQ(Color::FromRgb(0x252037).ToColor32(), (Color32{0x25, 0x20, 0x37, 255}));
}

TEST(GradientTest, EvaluatesBlendedAndFixedKeys) {
    Gradient blend({{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 red and alpha have fallen to 0.75 and blue has risen to 0.25. Before the first key
    // and after the last, the end values hold.
    for (Case c : {Case{-1, {1, 0, 0, 1}}, Case{0, {1, 0, 0, 1}}, Case{0.25f, {0.75f, 0, 0.25f, 0.75f}},
                   Case{1, {0, 0, 1, 0}}, Case{2, {0, 0, 1, 0}}}) {
        EXPECT_EQ(blend.Evaluate(c.t), c.expected) << c.t;
    }
    Gradient fixed({{Color{1, 0, 0, 1}, 0}, {Color{0, 1, 0, 1}, 0.5f}, {Color{0, 0, 1, 1}, 1}}, {{1, 0}},
                   Gradient::Mode::Fixed);
    // Fixed mode takes the next key's colour: 0.3 gives the one at 0.5, and 0.7 the one at 1.
    EXPECT_EQ(fixed.Evaluate(0.3f), (Color{0, 1, 0, 1}));
    EXPECT_EQ(fixed.Evaluate(0.7f), (Color{0, 0, 1, 1}));
}

TEST(GradientTest, SortsKeysGivenOutOfOrder) {
    Gradient g({{Color{0, 0, 1, 1}, 1}, {Color{1, 0, 0, 1}, 0}}, {{1, 0}});
    EXPECT_EQ(g.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 1}));
}

}  // namespace
}  // namespace Engine
