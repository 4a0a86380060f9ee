#pragma once
// The "ab_tests" configuration: the test definitions.

#include <cstdint>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/AbTestData.h"

namespace Scheme {

struct AbTestsData : VersionedConfig {
    VardixGames::Json::List<AbTestData> tests = std::vector<AbTestData>{};

    bool operator==(const AbTestsData&) const = default;

    VARDIX_JSON_RECORD(AbTestsData, tests, version)
};

}  // namespace Scheme
