#include <gtest/gtest.h>

#include <cmath>

#include "libs/core/Easings.h"
#include "libs/core/FastTrigonometry.h"
#include "libs/core/MurmurHash2.h"

namespace {

using VardixGames::Core::Easings;
using VardixGames::Core::FastTrigonometry;
using VardixGames::Core::MurmurHash2;

TEST(MurmurHash2, KnownHashesWithTheDefaultSeed) {
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    const Case cases[] = {{"", 0u},
                          {"a", 1282369315u},
                          {"ab", 795611440u},
                          {"abc", 710393862u},
                          {"abcd", 849303882u},
                          {"abcde", 4242232468u}};
    for (const Case& c : cases)
        EXPECT_EQ(MurmurHash2::GetUint(c.text), c.hash) << c.text;
    EXPECT_EQ(MurmurHash2::GetInt("abcde"), -52734828);
    // Multi-byte text hashes its UTF-8 bytes.
    EXPECT_EQ(MurmurHash2::GetUint("ёж"), MurmurHash2::GetUint(std::string("\xd1\x91\xd0\xb6")));
}

TEST(Easings, EveryCurveMeetsItsEnds) {
    const float tolerance = 4e-7f;
    for (int f = 0; f <= 30; ++f) {
        auto function = static_cast<Easings::Functions>(f);
        EXPECT_NEAR(Easings::Interpolate(0.0f, function), 0.0f, tolerance) << f;
        EXPECT_NEAR(Easings::Interpolate(1.0f, function), 1.0f, tolerance) << f;
    }
    EXPECT_EQ(Easings::ExpIn(0.0f), 0.0f);
    EXPECT_EQ(Easings::ExpOut(1.0f), 1.0f);
    EXPECT_EQ(Easings::ExpInOut(1.0f), 1.0f);
    EXPECT_EQ(Easings::BounceOut(1.0f), 10.8f - 20.52f + 10.72f);
    EXPECT_NEAR(Easings::ShakeSin(0.0f), 0.0f, tolerance);
    EXPECT_NEAR(Easings::ShakeSin(1.0f), 0.0f, tolerance);
    EXPECT_EQ(Easings::Interpolate(0.3f, static_cast<Easings::Functions>(99)), 0.3f);
}

TEST(Easings, ValuesInsideTheRange) {
    struct Case {
        Easings::Functions function;
        float p;
        float value;
    };
    using F = Easings::Functions;
    const Case cases[] = {
        {F::QuadraticEaseIn, 0.5f, 0.25f},
        {F::QuadraticEaseOut, 0.5f, 0.75f},
        {F::QuadraticEaseInOut, 0.25f, 0.125f},
        {F::QuadraticEaseInOut, 0.75f, 0.875f},
        {F::CubicEaseInOut, 0.75f, 0.9375f},
        {F::QuarticEaseOut, 0.5f, 0.9375f},
        {F::QuinticEaseIn, 0.5f, 0.03125f},
        {F::CircularEaseOut, 0.5f, 0.8660254f},
        {F::ExponentialEaseIn, 0.5f, 0.03125f},
        {F::BounceEaseOut, 0.5f, 0.71875f},
        // Worked out apart from the code, in single precision step by step (powers, roots and the
        // true sine in double precision, rounded back); 0.5 takes the second half of the InOut curves.
        {F::CubicEaseIn, 0.25f, 0.015625f},
        {F::CubicEaseIn, 0.5f, 0.125f},
        {F::CubicEaseIn, 0.75f, 0.421875f},
        {F::CubicEaseOut, 0.25f, 0.578125f},
        {F::CubicEaseOut, 0.5f, 0.875f},
        {F::CubicEaseOut, 0.75f, 0.984375f},
        {F::QuarticEaseIn, 0.25f, 0.00390625f},
        {F::QuarticEaseIn, 0.5f, 0.0625f},
        {F::QuarticEaseIn, 0.75f, 0.31640625f},
        {F::QuarticEaseInOut, 0.25f, 0.03125f},
        {F::QuarticEaseInOut, 0.5f, 0.5f},
        {F::QuarticEaseInOut, 0.75f, 0.96875f},
        {F::QuinticEaseOut, 0.25f, 0.762695312f},
        {F::QuinticEaseOut, 0.5f, 0.96875f},
        {F::QuinticEaseOut, 0.75f, 0.999023438f},
        {F::QuinticEaseInOut, 0.25f, 0.015625f},
        {F::QuinticEaseInOut, 0.5f, 0.5f},
        {F::QuinticEaseInOut, 0.75f, 0.984375f},
        {F::SineEaseIn, 0.25f, 0.0756835938f},
        {F::SineEaseIn, 0.5f, 0.292187512f},
        {F::SineEaseIn, 0.75f, 0.617871106f},
        {F::SineEaseOut, 0.25f, 0.382128894f},
        {F::SineEaseOut, 0.5f, 0.707812488f},
        {F::SineEaseOut, 0.75f, 0.924316406f},
        {F::SineEaseInOut, 0.25f, 0.146093756f},
        {F::SineEaseInOut, 0.5f, 0.500000179f},
        {F::SineEaseInOut, 0.75f, 0.853906274f},
        {F::CircularEaseIn, 0.25f, 0.0317541361f},
        {F::CircularEaseIn, 0.5f, 0.133974612f},
        {F::CircularEaseIn, 0.75f, 0.338562191f},
        {F::CircularEaseInOut, 0.25f, 0.0669873059f},
        {F::CircularEaseInOut, 0.5f, 0.5f},
        {F::CircularEaseInOut, 0.75f, 0.933012724f},
        {F::ExponentialEaseOut, 0.25f, 0.823223293f},
        {F::ExponentialEaseOut, 0.5f, 0.96875f},
        {F::ExponentialEaseOut, 0.75f, 0.994475722f},
        {F::ExponentialEaseInOut, 0.25f, 0.015625f},
        {F::ExponentialEaseInOut, 0.5f, 0.5f},
        {F::ExponentialEaseInOut, 0.75f, 0.984375f},
        {F::ElasticEaseIn, 0.25f, -0.00510376086f},
        {F::ElasticEaseIn, 0.5f, -0.022097094f},
        {F::ElasticEaseIn, 0.75f, 0.0676494241f},
        {F::ElasticEaseOut, 0.25f, 0.932350516f},
        {F::ElasticEaseOut, 0.5f, 1.02209711f},
        {F::ElasticEaseOut, 0.75f, 1.00510371f},
        {F::ElasticEaseInOut, 0.25f, -0.011048547f},
        {F::ElasticEaseInOut, 0.5f, 0.5f},
        {F::ElasticEaseInOut, 0.75f, 1.01104856f},
        {F::BackEaseIn, 0.25f, -0.161328122f},
        {F::BackEaseIn, 0.5f, -0.37499994f},
        {F::BackEaseIn, 0.75f, -0.108984351f},
        {F::BackEaseOut, 0.25f, 1.10898435f},
        {F::BackEaseOut, 0.5f, 1.375f},
        {F::BackEaseOut, 0.75f, 1.16132808f},
        {F::BackEaseInOut, 0.25f, -0.18749997f},
        {F::BackEaseInOut, 0.5f, 0.499999821f},
        {F::BackEaseInOut, 0.75f, 1.1875f},
        {F::BounceEaseIn, 0.25f, 0.0411367416f},
        {F::BounceEaseIn, 0.5f, 0.281249762f},
        {F::BounceEaseIn, 0.75f, 0.52734375f},
        {F::BounceEaseInOut, 0.25f, 0.140624881f},
        {F::BounceEaseInOut, 0.5f, 0.5f},
        {F::BounceEaseInOut, 0.75f, 0.859375119f},
        {F::ShakeSin, 0.25f, 0.999999881f},
        {F::ShakeSin, 0.5f, -3.69548843e-07f},
        {F::ShakeSin, 0.75f, -1.00000012f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Easings::Interpolate(c.p, c.function), c.value) << static_cast<int>(c.function);
    }
    EXPECT_EQ(Easings::BounceInOut(0.25f), 0.5f * (1.0f - Easings::BounceOut(0.5f)));
    EXPECT_EQ(Easings::BounceInOut(0.75f), 0.5f * Easings::BounceOut(0.5f) + 0.5f);
    EXPECT_EQ(Easings::PunchParabola(0.5f), 1.0f);
    EXPECT_EQ(Easings::PunchParabola(-3.0f), 0.0f);
    EXPECT_EQ(Easings::PunchParabola(7.0f), 0.0f);
    EXPECT_GT(Easings::BackIn(0.2f), -0.2f);
    EXPECT_LT(Easings::BackIn(0.2f), 0.0f);          // backs off before it goes
    EXPECT_GT(Easings::ElasticEaseOut(0.1f), 1.0f);  // overshoots
}

TEST(FastTrigonometry, ApproximatesSineWithinOnePeriod) {
    EXPECT_NEAR(FastTrigonometry::Sin(FastTrigonometry::PIHalf), 1.0f, 1e-6f);
    EXPECT_EQ(FastTrigonometry::Sin(0.0f), 0.0f);
    EXPECT_NEAR(FastTrigonometry::Sin(-FastTrigonometry::PIHalf), -1.0f, 1e-6f);
    EXPECT_NEAR(FastTrigonometry::Cos(0.0f), 1.0f, 1e-6f);
    for (float x = -9.0f; x <= 9.0f; x += 0.37f)
        EXPECT_NEAR(FastTrigonometry::Sin(x), std::sin(x), 2e-3f) << x;
}

}  // namespace
