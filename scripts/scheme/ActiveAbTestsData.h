#pragma once
// The "active_ab_tests" configuration: the remotely active tests and the tests stopped for good.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/ActiveAbTestConfigData.h"

namespace Scheme {

struct ActiveAbTestsData : VersionedConfig {
    VardixGames::Json::List<ActiveAbTestConfigData> list = std::vector<ActiveAbTestConfigData>{};
    VardixGames::Json::List<std::string> forceStopped = std::vector<std::string>{};

    bool operator==(const ActiveAbTestsData&) const = default;

    VARDIX_JSON_RECORD(ActiveAbTestsData, list, forceStopped, version)
};

}  // namespace Scheme
