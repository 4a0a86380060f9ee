#include "engine/base/SystemRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::SystemRandom;

std::vector<int> FirstValues(SystemRandom random, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Next());
    }
    return values;
}

TEST(SystemRandom, SeededSequencesMatchTheFramework) {
    struct Case {
        int seed;
        std::vector<int> values;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {710393862, {600489685, 1610245695, 1750224298, 715871461, 1107967689}},
        // The seeding arithmetic wraps at 32 bits here; a wrong wrap changes the third value.
        {2147483647, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstValues(SystemRandom(c.seed), 5), c.values) << "seed " << c.seed;
    }
}

TEST(SystemRandom, SignOfTheSeedIsDropped) {
    EXPECT_EQ(FirstValues(SystemRandom(-1), 20), FirstValues(SystemRandom(1), 20));
    EXPECT_EQ(FirstValues(SystemRandom(-42), 20), FirstValues(SystemRandom(42), 20));
    // The minimum int has no absolute value and seeds as the maximum.
    EXPECT_EQ(FirstValues(SystemRandom(INT32_MIN), 20), FirstValues(SystemRandom(INT32_MAX), 20));
}

TEST(SystemRandom, BoundedDrawsScaleOneSampleEach) {
    SystemRandom tens(42);
    std::vector<int> digits;
    for (int i = 0; i < 10; ++i) {
        digits.push_back(tens.Next(0, 10));
    }
    EXPECT_EQ(digits, (std::vector<int>{6, 1, 1, 5, 1, 2, 7, 5, 1, 7}));

    SystemRandom hundreds(42);
    std::vector<int> percents;
    for (int i = 0; i < 10; ++i) {
        percents.push_back(hundreds.Next(100));
    }
    EXPECT_EQ(percents, (std::vector<int>{66, 14, 12, 52, 16, 26, 72, 51, 17, 76}));

    SystemRandom shifted(INT32_MIN);
    std::vector<int> around;
    for (int i = 0; i < 6; ++i) {
        around.push_back(shifted.Next(-5, 5));
    }
    EXPECT_EQ(around, (std::vector<int>{2, 3, 2, 0, -3, 0}));
}

TEST(SystemRandom, EmptyRangeStillConsumesADraw) {
    SystemRandom random(42);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(), 269548474);  // the third raw value of seed 42
}

TEST(SystemRandom, RangeWiderThanIntMaxTakesTwoDraws) {
    SystemRandom random(42);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) {
        values.push_back(random.Next(INT32_MIN, INT32_MAX));
    }
    EXPECT_EQ(values, (std::vector<int>{1434747709, -269548476, -361709744, 1555655116, -372913051}));

    SystemRandom counted(42);
    counted.Next(-1, INT32_MAX);  // range 2^31: two draws
    EXPECT_EQ(counted.Next(), 269548474);

    SystemRandom widestSingle(42);
    EXPECT_EQ(widestSingle.Next(0, INT32_MAX), 1434747710);  // range 2^31 - 1: still one draw
    EXPECT_EQ(widestSingle.Next(), 302596119);
}

TEST(SystemRandom, NextDoubleMultipliesByTheReciprocal) {
    SystemRandom random(7);
    EXPECT_EQ(random.NextDouble(), 0.38322046929189024);
    EXPECT_EQ(random.NextDouble(), 0.8712556827213874);
    EXPECT_EQ(random.NextDouble(), 0.6609386227377405);
}

TEST(SystemRandom, InvertedBoundsThrow) {
    SystemRandom random(1);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
}

TEST(SystemRandom, UnseededGeneratorsDiffer) {
    // Two unpredictable seeds coincide with probability 2^-32 per try; three tries make a false
    // failure practically impossible.
    bool differed = false;
    for (int attempt = 0; attempt < 3 && !differed; ++attempt) {
        differed = FirstValues(SystemRandom(), 3) != FirstValues(SystemRandom(), 3);
    }
    EXPECT_TRUE(differed);
}

}  // namespace
