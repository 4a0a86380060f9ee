#pragma once
// The "shuffle_card_config" configuration: the shuffler cards' letter groups (0 vowels, 1 and 2
// consonants).

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/ShuffleGroup.h"

namespace Scheme {

struct ShuffleCardConfig : VersionedConfig {
    VardixGames::Json::List<ShuffleGroup> groups;

    bool operator==(const ShuffleCardConfig&) const = default;

    VARDIX_JSON_RECORD(ShuffleCardConfig, groups, version)
};

}  // namespace Scheme
