#pragma once
// What the tests built into the code share: two groups of equal weight, and a run of 99 days
// from the test's start on the game clock.

#include "scripts/ab/GameTest.h"

namespace Game {

class BuiltInTest : public GameTest {
public:
    static constexpr double RunDays = 99;

    bool StopRequirements() override { return IsTimeFromStartElapsed(Engine::TimeSpan::FromDays(RunDays)); }
    VardixGames::Core::WeightList<std::int32_t> GetGroups() override {
        VardixGames::Core::WeightList<std::int32_t> groups;
        groups.Add(0, 50).Add(1, 50);
        return groups;
    }
};

}  // namespace Game
