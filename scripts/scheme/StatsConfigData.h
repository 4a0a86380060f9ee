/*
 * A plain settings record, compared member by member; one made without a file has statistics
 * enabled, batching off and no address.
 */
#pragma once
// The "stats" configuration: the statistics server and its batching.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct StatsConfigData : VersionedConfig {
    bool enabled = true;
    // Starts present but empty, unlike url and debugUrl, which start absent; equality tells the
    // two states apart.
    VardixGames::Json::List<std::string> disabledTags = std::vector<std::string>{};
    VardixGames::Json::NullableString url;
    VardixGames::Json::NullableString debugUrl;
    bool batch = false;
    std::int32_t maxBatchSize = 10;
    std::int32_t flushInterval = 10;

    bool operator==(const StatsConfigData&) const = default;

    VARDIX_JSON_RECORD(StatsConfigData, enabled, disabledTags, url, debugUrl, batch, maxBatchSize,
                       flushInterval, version)
};

}  // namespace Scheme
