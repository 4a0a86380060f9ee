#pragma once
// The player's A/B test state (module "tests"): the room, the active tests with their groups, the
// completed tests and per-test data. The A/B engine decides the states; this module stores them.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/ab/ABTest.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileTestsData.h"

namespace Game {

class ProfileTests : public ProfileModule<Scheme::ProfileTestsData> {
public:
    std::string GetModuleName() const override { return "tests"; }

    // Rewrites both lists and keeps the per-test data of the active tests only, in its old order.
    void SetTestStates(const std::vector<const VardixGames::AB::ABTest*>& activeTests,
                       const std::vector<const VardixGames::AB::ABTest*>& completedTests);
    void UpdateGroup(const std::string& activeTestName, std::int32_t value);
    std::int32_t GetRoom() const { return data->room; }
    void SetRoom(std::int32_t room);
    // The stored entry, created (unsaved until the next save) when there is none.
    Scheme::TestData& GetTestData(const std::string& testName);
};

}  // namespace Game
