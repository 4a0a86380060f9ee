// Where a spin stops, and how the pointer kicks at the sector edges.

#include "scripts/feature/wheel/WheelDial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "tests/scripts/feature/wheel/ScriptedRng.h"

namespace Game {
namespace {

struct LandingCase {
    std::int32_t sectors;
    std::int32_t won;
    float startAngle;
};

class WheelDialLandingTest : public ::testing::TestWithParam<LandingCase> {};

// The wheel turns by minus its angle, so sector i sits under the pointer while the angle, less
// whole turns, lies within half a sector of i sectors.
TEST_P(WheelDialLandingTest, StopsInsideTheWonSectorAfterAboutTenTurns) {
    const LandingCase& c = GetParam();
    WheelDial dial;
    dial.SetSectorCount(c.sectors);
    dial.wheelAngle = c.startAngle;
    for (float u : {0.0f, dial.sectorAngle - 1}) {
        ScriptedRng rng{u};
        const float target = dial.TargetAngle(c.won, &rng);
        ASSERT_EQ(rng.asked.size(), 1u);
        EXPECT_EQ(rng.asked[0], std::make_pair(0.0f, dial.sectorAngle - 1));

        const float turns = std::floor((target + dial.halfSectorAngle) / 360);
        const float inTurn = target - 360 * turns;
        EXPECT_GE(inTurn, dial.sectorAngle * c.won - dial.halfSectorAngle) << "u " << u;
        EXPECT_LE(inTurn, dial.sectorAngle * c.won + dial.halfSectorAngle - 1) << "u " << u;
        EXPECT_GE(target - c.startAngle, 9 * 360);
        EXPECT_LE(target - c.startAngle, 12 * 360);
    }
}

INSTANTIATE_TEST_SUITE_P(Sectors, WheelDialLandingTest,
                         ::testing::Values(LandingCase{8, 0, 0}, LandingCase{8, 7, 359.5f},
                                           LandingCase{8, 3, 181}, LandingCase{6, 5, 90},
                                           LandingCase{12, 11, 17}, LandingCase{3, 1, 300}));

TEST(WheelDialTest, WholeTurnsRoundHalvesToEven) {
    WheelDial dial;
    dial.SetSectorCount(8);
    for (auto [angle, turns] :
         {std::pair{180.0f, 10.0f}, {540.0f, 12.0f}, {179.0f, 10.0f}, {181.0f, 11.0f}}) {
        dial.wheelAngle = angle;
        ScriptedRng rng{0};
        EXPECT_FLOAT_EQ(dial.TargetAngle(0, &rng), 360 * turns - 22.5f) << angle;
    }
}

TEST(WheelDialTest, PointerKicksOverTheLastFifthOfASectorAndFallsBackBetween) {
    WheelDial dial;
    dial.SetSectorCount(8);
    // 0.9 of the way through a sector, from either side of zero.
    for (float angle : {22.5f + 0.9f * 45, 22.5f - 0.1f * 45, 22.5f + 2.9f * 45}) {
        dial.wheelAngle = angle;
        dial.tickerAngle = 0;
        dial.UpdateTicker(0.01f);
        EXPECT_NEAR(dial.tickerAngle, 7.5f, 1e-3f) << angle;
    }
    dial.wheelAngle = 22.5f + 0.5f * 45;
    dial.tickerAngle = 10;
    dial.UpdateTicker(0.05f);
    EXPECT_FLOAT_EQ(dial.tickerAngle, 6);
}

TEST(WheelDialTest, IdleDriftEasesTowardsTheRequiredSpeedAndStaysWithinATurn) {
    WheelDial dial;
    ScriptedRng rng{8};
    dial.PickIdleSpeed(&rng);
    EXPECT_EQ(rng.asked[0], std::make_pair(2.0f, 8.0f));
    dial.wheelAngle = 359.9f;
    dial.Idle(1, true);
    EXPECT_FLOAT_EQ(dial.wheelSpeed, 2);
    EXPECT_NEAR(dial.wheelAngle, 1.9f, 1e-3f);
    // Once spun, the wheel no longer drifts.
    dial.Idle(1, false);
    EXPECT_NEAR(dial.wheelAngle, 1.9f, 1e-3f);
}

TEST(WheelDialTest, NoSectorsLeaveThePointerStill) {
    WheelDial dial;
    dial.SetSectorCount(0);
    dial.tickerAngle = 5;
    dial.UpdateTicker(0.1f);
    EXPECT_EQ(dial.sectorAngle, 0);
    EXPECT_EQ(dial.tickerAngle, 5);
}

}  // namespace
}  // namespace Game
