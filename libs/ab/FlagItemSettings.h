#pragma once
// One feature flag the game knows, and whether the shipped build sets it.

#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::AB {

struct FlagItemSettings {
    VardixGames::Json::NullableString name;
    bool isSet = false;

    bool operator==(const FlagItemSettings&) const = default;

    VARDIX_JSON_RECORD(FlagItemSettings, name, isSet)
};

}  // namespace VardixGames::AB
