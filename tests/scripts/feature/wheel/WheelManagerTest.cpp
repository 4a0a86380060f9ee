// The weighted pick of a sector: weights by level, zero weights left out, the level list padded.

#include "scripts/feature/wheel/WheelManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scripts/scheme/WheelSlotData.h"
#include "tests/scripts/feature/wheel/ScriptedRng.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

using Levels = VardixGames::Json::List<std::int32_t>;
using Sectors = VardixGames::Json::List<Scheme::WheelSlotData>;

// Spin is given a list of sector levels, the sectors and a generator, and returns the index of the
// sector won, or -1 when no sector can win. These tests script the draw, so they can check both
// the range asked for and the sector that a given number selects. WithWeights builds coin sectors
// that differ only in their weights by level. Spin also pads the caller's level list, so the tests
// look at that list afterwards.
Sectors WithWeights(const std::vector<std::vector<std::int32_t>>& weights) {
    std::vector<Scheme::WheelSlotData> sectors;
    for (const std::vector<std::int32_t>& byLevel : weights) {
        Scheme::WheelSlotData& sector = sectors.emplace_back();
        sector.give = "coins";
        sector.count = std::vector<std::int32_t>{10};
        sector.weight = byLevel;
    }
    return sectors;
}

// The levels may be shorter than the sectors, and the missing ones count as 0. The total is the
// expected upper end of the draw, and won is an index into all sectors, including those with no
// weight.
struct PickCase {
    std::string name;
    std::vector<std::vector<std::int32_t>> weights;
    std::vector<std::int32_t> levels;
    std::int32_t total;
    std::int32_t draw;
    std::int32_t won;
};

class WheelManagerPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(WheelManagerPickTest, TakesTheFirstSectorWhoseRunningSumReachesTheDraw) {
    const PickCase& c = GetParam();
    // Spin changes the list it is given, so it gets a copy of the constant parameter.
    Levels levels = c.levels;
    ScriptedRng rng{static_cast<float>(c.draw)};

    EXPECT_EQ(WheelManager::Spin(levels, WithWeights(c.weights), &rng), c.won);
    ASSERT_EQ(rng.asked.size(), 1u);
    EXPECT_EQ(rng.asked[0], std::make_pair(1.0f, static_cast<float>(c.total)));
}

// Weights 0, 3, 0, 2 give running sums of 3 at sector 1 and 5 at sector 3, so draws 1 to 3 win
// sector 1 and draws 4 and 5 win sector 3.
INSTANTIATE_TEST_SUITE_P(
    Draws, WheelManagerPickTest,
    ::testing::Values(PickCase{"FirstOfTheSecond", {{0}, {3}, {0}, {2}}, {}, 5, 1, 1},
                      PickCase{"LastOfTheSecond", {{0}, {3}, {0}, {2}}, {}, 5, 3, 1},
                      PickCase{"FirstOfTheFourth", {{0}, {3}, {0}, {2}}, {}, 5, 4, 3},
                      PickCase{"LastOfTheFourth", {{0}, {3}, {0}, {2}}, {}, 5, 5, 3},
                      // Each sector weighs by its own level.
                      PickCase{"RaisedLevels", {{9, 1}, {9, 4}}, {1, 1}, 5, 2, 1},
                      // Past the end of the list the last weight counts, below 0 the first.
                      PickCase{"LevelPastTheList", {{9, 2}, {1}}, {7, 0}, 3, 2, 0},
                      PickCase{"NegativeLevel", {{6, 0}, {1}}, {-3, 0}, 7, 7, 1},
                      // A weight of 0 at today's level keeps the sector out.
                      PickCase{"ZeroAtItsLevel", {{5, 0}, {0, 2}}, {1, 1}, 2, 1, 1}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST(WheelManagerTest, PadsTheLevelListInPlaceToTheSectorsGiven) {
    Levels levels = std::vector<std::int32_t>{2};
    // One answer for each of the two spins below, which share this generator.
    ScriptedRng rng{1, 1};
    WheelManager::Spin(levels, WithWeights({{1}, {1}, {1}, {1}}), &rng);
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 0, 0, 0}));

    Levels none;
    WheelManager::Spin(none, WithWeights({{1}, {1}}), &rng);
    EXPECT_EQ(none, (std::vector<std::int32_t>{0, 0}));
}

TEST(WheelManagerTest, KeepsLevelsBeyondTheSectorsGiven) {
    Levels levels = std::vector<std::int32_t>{1, 2, 3};
    ScriptedRng rng{1};
    // The sector's level is 1, so its weight is 4 and not 0. The two extra levels must survive a
    // spin with fewer sectors.
    EXPECT_EQ(WheelManager::Spin(levels, WithWeights({{0, 4}}), &rng), 0);
    EXPECT_EQ(levels, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(WheelManagerTest, RefusesWithoutDrawingWhenNoSectorHasAPositiveWeight) {
    // The second sector of the first case has a weight of 3 at level 0, but its level is 1, where
    // the weight is 0. Sectors without any weights count as 0 too.
    const std::vector<Sectors> cases{WithWeights({{0}, {3, 0}, {0}}), WithWeights({}), Sectors{},
                                     WithWeights({{}, {}})};
    for (const Sectors& sectors : cases) {
        TestSupport::LogCapture log;
        Levels levels = std::vector<std::int32_t>{0, 1};
        // With no scripted answers, a draw would also fail the test inside the generator.
        ScriptedRng rng;
        EXPECT_EQ(WheelManager::Spin(levels, sectors, &rng), -1);
        EXPECT_TRUE(rng.asked.empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    }
}

TEST(WheelSlotDataTest, AmountsAndWeightsClampToTheEndsOfTheirLists) {
    Scheme::WheelSlotData sector;
    sector.count = std::vector<std::int32_t>{50, 75, 100};
    sector.weight = std::vector<std::int32_t>{30, 0};
    EXPECT_EQ(sector.CountAt(0), 50);
    EXPECT_EQ(sector.CountAt(2), 100);
    EXPECT_EQ(sector.CountAt(9), 100);
    // An index below 0 takes the first entry, and one past the end takes the last.
    EXPECT_EQ(sector.CountAt(-1), 50);
    EXPECT_EQ(sector.WeightAt(5), 0);
    // Without a list there is no end to clamp to, so the amount is 0.
    sector.count.reset();
    EXPECT_EQ(sector.CountAt(1), 0);
}

}  // namespace
}  // namespace Game
