#pragma once
// The player's A/B test state (store key "tests"): the room, the active tests with their groups,
// the completed tests and per-test data.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/TestData.h"

namespace Scheme {

struct ProfileTestsData {
    std::int32_t room = -1;
    VardixGames::Json::StringMap<std::int32_t> activeTests = Engine::OrderedMap<std::string, std::int32_t>{};
    VardixGames::Json::List<std::string> completedTests = std::vector<std::string>{};
    VardixGames::Json::StringMap<TestData> testsData = Engine::OrderedMap<std::string, TestData>{};

    bool operator==(const ProfileTestsData&) const = default;

    VARDIX_JSON_RECORD(ProfileTestsData, room, activeTests, completedTests, testsData)
};

}  // namespace Scheme
