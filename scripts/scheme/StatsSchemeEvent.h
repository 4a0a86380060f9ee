#pragma once
// One event of the statistics scheme: its tags and fields.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/StatsSchemeField.h"

namespace Scheme {

struct StatsSchemeEvent {
    VardixGames::Json::List<std::string> tags;
    VardixGames::Json::StringMap<StatsSchemeField> fields;

    bool operator==(const StatsSchemeEvent&) const = default;

    VARDIX_JSON_RECORD(StatsSchemeEvent, tags, fields)
};

}  // namespace Scheme
