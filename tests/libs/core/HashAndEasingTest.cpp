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
        {F::QuadraticEaseIn, 0.5f, 0.25f},      {F::QuadraticEaseOut, 0.5f, 0.75f},
        {F::QuadraticEaseInOut, 0.25f, 0.125f}, {F::QuadraticEaseInOut, 0.75f, 0.875f},
        {F::CubicEaseInOut, 0.75f, 0.9375f},    {F::QuarticEaseOut, 0.5f, 0.9375f},
        {F::QuinticEaseIn, 0.5f, 0.03125f},     {F::CircularEaseOut, 0.5f, 0.8660254f},
        {F::ExponentialEaseIn, 0.5f, 0.03125f}, {F::BounceEaseOut, 0.5f, 0.71875f},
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
