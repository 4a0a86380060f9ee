#pragma once
// One field of the statistics scheme: its type, accepted values and whether it may be left out.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct StatsSchemeField {
    VardixGames::Json::NullableString type;
    VardixGames::Json::List<std::string> accept;
    bool optional = false;

    bool operator==(const StatsSchemeField&) const = default;

    VARDIX_JSON_RECORD(StatsSchemeField, type, accept, optional)
};

}  // namespace Scheme
