#pragma once
// The "active_ab_tests" configuration: the tests switched on remotely by player room and platform
// (with an optional forced group), and the tests stopped for good.

#include <cstdint>
#include <optional>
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

    // The ids switched on for a player in `room` (the profile's; -1: the remote-config "room") on
    // this platform, in list order without repeats. Worked out once per record and then kept.
    const std::vector<std::string>& GetActiveTests(std::int32_t room) const;
    bool IsTestActivatedRemotely(const std::string& name, std::int32_t room) const;
    // The first entry with that name, whatever its rooms and platforms; null when none.
    const ActiveAbTestConfigData* GetTest(const std::string& name) const;
    static std::string GetFirebaseRoom();

    // The kept answer is no part of the record.
    bool operator==(const ActiveAbTestsData& other) const {
        return version == other.version && list == other.list && forceStopped == other.forceStopped;
    }

    VARDIX_JSON_RECORD(ActiveAbTestsData, list, forceStopped, version)

private:
    mutable std::optional<std::vector<std::string>> activeTests_;
};

}  // namespace Scheme
