#pragma once
// The "avatars" configuration, and the built-in avatar ids.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct AvatarsConfigData : VersionedConfig {
    VardixGames::Json::NullableString remoteFolder;

    // The eight built-in avatar ids, in their fixed order; a new list on every call.
    static std::vector<std::string> GetDefaultAvatars();

    bool operator==(const AvatarsConfigData&) const = default;

    VARDIX_JSON_RECORD(AvatarsConfigData, remoteFolder, version)
};

}  // namespace Scheme
