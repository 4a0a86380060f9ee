#pragma once
// The "flags" configuration: the names of the feature flags that are set.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct FlagsConfigData : VersionedConfig {
    VardixGames::Json::List<std::string> list;

    bool operator==(const FlagsConfigData&) const = default;

    VARDIX_JSON_RECORD(FlagsConfigData, list, version)
};

}  // namespace Scheme
