#pragma once
// One A/B test: the configuration key its groups replace, its groups and its rules.

#include <cstdint>
#include <memory>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/TestGroupData.h"
#include "scripts/scheme/TestRequirementData.h"

namespace Game {
class AbTest;
}

namespace Scheme {

struct AbTestData {
    VardixGames::Json::NullableString id;
    VardixGames::Json::NullableString cfg;
    std::int32_t minVersion = 1;
    VardixGames::Json::List<TestGroupData> groups = std::vector<TestGroupData>{};
    VardixGames::Json::List<TestRequirementData> start = std::vector<TestRequirementData>{};
    VardixGames::Json::List<TestRequirementData> stop = std::vector<TestRequirementData>{};

    // A new test over this description (made where the test class lives, scripts/ab).
    std::unique_ptr<Game::AbTest> GetTest() const;

    bool operator==(const AbTestData&) const = default;

    VARDIX_JSON_RECORD(AbTestData, id, cfg, minVersion, groups, start, stop)
};

}  // namespace Scheme
