#pragma once
// The statistics scheme ("Configs/statScheme"): the fields of every event, and each event's own.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/StatsSchemeEvent.h"
#include "scripts/scheme/StatsSchemeField.h"

namespace Scheme {

struct StatsSchemeData {
    VardixGames::Json::StringMap<StatsSchemeField> defaultFields;
    VardixGames::Json::StringMap<StatsSchemeEvent> events;

    bool operator==(const StatsSchemeData&) const = default;

    VARDIX_JSON_RECORD(StatsSchemeData, defaultFields, events)
};

}  // namespace Scheme
