#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "libs/core/DefaultRNG.h"
#include "libs/core/DictionaryExtensions.h"
#include "libs/core/ListExtensions.h"
#include "libs/core/MergeUtils.h"
#include "libs/core/WeightList.h"

namespace {

using VardixGames::Core::DefaultRNG;
using VardixGames::Core::ListExtensions;
using VardixGames::Core::WeightList;

// Draws IntRange(0, 2^31 - 2): the raw value itself, one draw each.
std::vector<int> Raw(DefaultRNG& rng, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(rng.IntRange(0, 2147483646));
    return values;
}

// A generator that replays a script of IntRange results and records the calls.
class ScriptedRNG : public VardixGames::Core::IRNG {
public:
    explicit ScriptedRNG(std::vector<int> answers) : answers_(std::move(answers)) {}
    std::int32_t IntRange(std::int32_t min, std::int32_t max) override {
        calls.push_back({min, max});
        return answers_.at(next_++);
    }
    float FloatRange(float, float) override { return 0; }
    float FloatRandom() override { return 0; }
    void SetSeed(std::int32_t) override {}
    void SetSeed(std::string_view) override {}
    std::int32_t RefreshSeed() override { return 0; }
    std::vector<std::pair<int, int>> calls;

private:
    std::vector<int> answers_;
    std::size_t next_ = 0;
};

TEST(DefaultRNG, SeededSequencesAreReproduced) {
    auto zero = DefaultRNG::FromSeed(0);
    EXPECT_EQ(Raw(*zero, 5), (std::vector<int>{1559595546, 1755192844, 1649316166, 1198642031, 442452829}));
    auto fortyTwo = DefaultRNG::FromSeed(42);
    EXPECT_EQ(Raw(*fortyTwo, 5), (std::vector<int>{1434747710, 302596119, 269548474, 1122627734, 361709742}));

    fortyTwo->SetSeed(42);
    std::vector<int> digits;
    for (int i = 0; i < 10; ++i)
        digits.push_back(fortyTwo->IntRange(0, 9));
    EXPECT_EQ(digits, (std::vector<int>{6, 1, 1, 5, 1, 2, 7, 5, 1, 7}));

    auto one = DefaultRNG::FromSeed(1), minusOne = DefaultRNG::FromSeed(-1);
    EXPECT_EQ(Raw(*one, 3), (std::vector<int>{534011718, 237820880, 1002897798}));
    EXPECT_EQ(Raw(*minusOne, 3), (std::vector<int>{534011718, 237820880, 1002897798}));
    auto lowest = DefaultRNG::FromSeed(-2147483647 - 1), highest = DefaultRNG::FromSeed(2147483647);
    EXPECT_EQ(Raw(*lowest, 4), Raw(*highest, 4));

    auto abc = DefaultRNG::FromSeed("abc");
    EXPECT_EQ(Raw(*abc, 3), (std::vector<int>{600489685, 1610245695, 1750224298}));
}

TEST(DefaultRNG, EveryDrawConsumesOneValue) {
    auto a = DefaultRNG::FromSeed(7), b = DefaultRNG::FromSeed(7);
    EXPECT_EQ(a->IntRange(5, 5), 5);
    EXPECT_EQ(a->IntRange(5, 4), 5);  // an empty span still draws
    a->FloatRandom();
    a->FloatRange(-1.0f, 1.0f);
    Raw(*b, 4);
    EXPECT_EQ(Raw(*a, 2), Raw(*b, 2));
    float f = a->FloatRange(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
    EXPECT_THROW(a->IntRange(5, 3), std::out_of_range);
}

TEST(WeightList, WeightedIndexSkipsZeroWeights) {
    const std::vector<std::int32_t> weights{0, 3, 0, 2};
    for (int r = 1; r <= 5; ++r) {
        ScriptedRNG rng({r});
        EXPECT_EQ(WeightList<int>::GetRandomIndex(5, weights, &rng), r <= 3 ? 1 : 3) << r;
        EXPECT_EQ(rng.calls.front(), (std::pair<int, int>{1, 5}));
    }
    ScriptedRNG fallback({1, 2});  // all weights zero: a second, uniform draw
    EXPECT_EQ(WeightList<int>::GetRandomIndex(0, {0, 0, 0}, &fallback), 2);
    EXPECT_EQ(fallback.calls.back(), (std::pair<int, int>{0, 2}));
}

TEST(WeightList, DrawsWithAndWithoutRepeats) {
    WeightList<std::string> list;
    list.Add("a", 1).Add("b", 0).Add("c", 5);
    EXPECT_EQ(list.GetTotalWeight(), 6);
    EXPECT_EQ(list.ToString(), "totalWeight: 6, 1:a, 0:b, 5:c");

    auto rng = DefaultRNG::FromSeed(3);
    auto unique = list.GetRandomUniqueList(10, rng.get());
    ASSERT_EQ(unique.size(), 3u);
    EXPECT_EQ(std::set<std::string>(unique.begin(), unique.end()), (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(unique.back(), "b");  // weight 0 only comes by the uniform fallback, last
    EXPECT_EQ(list.Count(), 3);     // the list itself is unchanged

    auto again = DefaultRNG::FromSeed(3);
    EXPECT_EQ(list.GetRandomUniqueList(10, again.get()), unique);

    auto duplicated = list.GetRandomDuplicatedList(20, rng.get());
    EXPECT_EQ(duplicated.size(), 20u);
    EXPECT_EQ(std::count(duplicated.begin(), duplicated.end(), "b"), 0);
    EXPECT_TRUE(list.GetRandomDuplicatedList(0).empty());

    EXPECT_TRUE(list.Remove("c"));
    EXPECT_FALSE(list.Remove("zz"));
    EXPECT_EQ(list.GetTotalWeight(), 1);
}

TEST(ListExtensions, IndexingAndRemoval) {
    std::vector<int> list{10, 20, 30};
    EXPECT_EQ(ListExtensions::At(list, -1), 0);
    EXPECT_EQ(ListExtensions::At(list, 3), 0);
    EXPECT_EQ(ListExtensions::AtBounds(list, -5), 10);
    EXPECT_EQ(ListExtensions::AtBounds(list, 6), 30);
    EXPECT_EQ(ListExtensions::NextOrFirstAfterElement(list, 30), 10);
    EXPECT_EQ(ListExtensions::NextOrFirstAfterElement(list, 10), 20);
    EXPECT_EQ(ListExtensions::NextOrFirstAfterElement(list, 99), 10);
    EXPECT_EQ(ListExtensions::ToJoinedString(list), "10, 20, 30");
    EXPECT_EQ(ListExtensions::RemoveAndGetLast(list), 30);
    EXPECT_EQ(ListExtensions::RemoveAndGetFirst(list), 10);
    EXPECT_EQ(list, std::vector<int>{20});
    EXPECT_EQ(ListExtensions::GenerateList("lvl_", 1, 3),
              (std::vector<std::string>{"lvl_1", "lvl_2", "lvl_3"}));
    EXPECT_TRUE(ListExtensions::GenerateList("x", 3, 1).empty());
}

TEST(ListExtensions, RandomSubsetsDrawOncePerElement) {
    const std::vector<int> five{0, 1, 2, 3, 4};
    ScriptedRNG rng({1, 0});
    EXPECT_EQ(ListExtensions::GetRandomIndexList(five, 5, &rng, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(rng.calls, (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}}));

    auto seeded = DefaultRNG::FromSeed(11);
    auto all = ListExtensions::GetRandomIndexList(five, 9, seeded.get());
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3, 4}));

    ScriptedRNG shuffle({2, 0, 0});
    EXPECT_EQ(ListExtensions::NewShuffle(std::vector<int>{7, 8, 9}, &shuffle), (std::vector<int>{9, 7, 8}));
    EXPECT_EQ(shuffle.calls.size(), 3u);

    ScriptedRNG none({});
    EXPECT_EQ(VardixGames::Core::RNG::GetRandomElement(std::vector<int>{}, &none), 0);
    EXPECT_TRUE(none.calls.empty());
}

TEST(MergeUtils, LastDictionaryWins) {
    Engine::OrderedMap<std::string, int> first, second;
    first["a"] = 1;
    first["b"] = 2;
    second["b"] = 3;
    auto merged = VardixGames::Core::MergeUtils::Merge(first, second);
    EXPECT_EQ(VardixGames::Core::DictionaryExtensions::ToKeyValuePairList(merged),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 3}}));
    EXPECT_EQ(VardixGames::Core::DictionaryExtensions::TryGetOrDefault(merged, std::string("z"), 9), 9);
}

}  // namespace
