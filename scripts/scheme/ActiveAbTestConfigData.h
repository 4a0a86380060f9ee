#pragma once
// One test switched on remotely, with the rooms and platforms it reaches and a forced group.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ActiveAbTestConfigData {
    VardixGames::Json::NullableString name = std::string{};
    VardixGames::Json::NullableString rooms = std::string("all");
    VardixGames::Json::NullableString platforms = std::string("all");
    std::int32_t abGroup = -1;

    bool operator==(const ActiveAbTestConfigData&) const = default;

    VARDIX_JSON_RECORD(ActiveAbTestConfigData, name, rooms, platforms, abGroup)
};

}  // namespace Scheme
