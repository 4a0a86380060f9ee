/*
 * Checks the random numbers drawn from a generator object and from the shared Random functions.
 * Statistical tests use fixed seeds, so their outcome repeats from run to run. A ScriptedRandom
 * replaces the source behind Random for as long as it is in scope and hands out listed values,
 * throwing when a draw does not fit. The shared state outlives a single test, so the fixture
 * resets it.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "tests/support/FreshGame.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Engine::Random;
using Engine::RandomGenerator;
using TestSupport::ScriptedRandom;

// Resets on both sides, so that a test neither inherits a seed or script nor leaves one behind.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::FreshGame::Reset(); }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
};

// The upper bound is exclusive. Only narrow ranges are checked for full coverage; the widest of
// them has four values, so 2000 draws missing one is practically impossible.
TEST_F(RandomTest, RangesStayInsideAndReachEveryValue) {
    struct Case {
        std::int32_t min, max;
    };
    const Case cases[] = {
        {0, 3}, {-2, 2}, {5, 6}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
    RandomGenerator generator(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        // Widened to 64 bits first, because the distance from INT_MIN to INT_MAX overflows an int.
        const bool small = static_cast<std::int64_t>(c.max) - c.min <= 8;
        std::vector<bool> seen(small ? static_cast<std::size_t>(c.max - c.min) : 0, false);
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t value = generator.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            if (small)
                seen[static_cast<std::size_t>(value - c.min)] = true;
        }
        for (bool hit : seen)
            EXPECT_TRUE(hit);
    }
}

TEST_F(RandomTest, AnEmptyRangeGivesItsStartWithoutADraw) {
    ScriptedRandom script;  // any draw would throw: the script is empty
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, -1), 4);
    RandomGenerator generator(1);
    EXPECT_EQ(generator.Range(9, 3), 9);
}

// Each count should be near 10,000 with a standard deviation of about 82, so the tolerance of 400
// is close to five deviations.
TEST_F(RandomTest, RangeDrawsAreEvenlySpread) {
    RandomGenerator generator(3);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i)
        ++counts[static_cast<std::size_t>(generator.Range(0, 3))];
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 400);
}

// Both 0 and 1 are allowed results. The mean of 20,000 even draws varies by about 0.002, well
// inside the tolerance of 0.01.
TEST_F(RandomTest, ValuesLieInTheClosedUnitIntervalAroundAHalf) {
    RandomGenerator generator(11);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float value = generator.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST_F(RandomTest, ASeedRepeatsItsSequenceAndSeedsDiffer) {
    // Seeds afresh on every call, so two calls with one seed must give the same eight values.
    auto first = [](std::uint32_t seed) {
        Random::InitState(seed);
        std::vector<std::int32_t> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(Random::Range(0, 1000000));
        return values;
    };
    EXPECT_EQ(first(0), first(0));
    EXPECT_EQ(first(42), first(42));
    EXPECT_NE(first(0), first(1));
    EXPECT_NE(first(1), first(2));
}

TEST_F(RandomTest, AScriptReplacesTheGeneratorUntilItEnds) {
    {
        ScriptedRandom script{{2, 0.25f, -1}};
        EXPECT_EQ(Random::Range(0, 5), 2);
        EXPECT_EQ(Random::Value(), 0.25f);
        EXPECT_EQ(Random::Range(-3, 0), -1);
        EXPECT_EQ(script.Left(), 0u);
        // A script that has run out throws instead of falling back to real random numbers.
        EXPECT_THROW(Random::Value(), std::logic_error);
    }
    // The inner scope has closed, so seeding and drawing use the real generator again.
    Random::InitState(5);
    const std::int32_t again = Random::Range(0, 1000000);
    Random::InitState(5);
    EXPECT_EQ(Random::Range(0, 1000000), again);
}

TEST_F(RandomTest, AScriptRefusesDrawsOfAnotherKindOrRange) {
    ScriptedRandom script{{0.5f, 7, 3}};
    EXPECT_THROW(Random::Range(0, 2), std::logic_error);  // met a float
    EXPECT_THROW(Random::Value(), std::logic_error);      // met an integer
    EXPECT_THROW(Random::Range(0, 3), std::logic_error);  // 3 lies outside [0, 3)
}

}  // namespace
