#pragma once
// The shipped flag settings: every flag with its shipped state, and whether the set may change
// after loading. The last three members name the generated class of flag properties and are not
// read at run time.

#include <string>
#include <vector>

#include "libs/ab/FlagItemSettings.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::AB {

struct FlagsSettings {
    VardixGames::Json::List<FlagItemSettings> flags = std::vector<FlagItemSettings>{};
    bool protectFromChanges = false;
    VardixGames::Json::NullableString className = std::string("Flags");
    VardixGames::Json::NullableString folderPath = std::string("Scripts");
    VardixGames::Json::NullableString generatedNamespace = std::string("Game");

    bool operator==(const FlagsSettings&) const = default;

    VARDIX_JSON_RECORD(FlagsSettings, flags, protectFromChanges, className, folderPath, generatedNamespace)
};

}  // namespace VardixGames::AB
