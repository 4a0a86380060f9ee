#pragma once
// The attribution ids and the purchase context (a JSON text in a string) of a receipt validation.

#include <cstdint>
#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/SingularValidateData.h"

namespace Scheme {

struct ValidateStatsData {
    std::optional<SingularValidateData> singular = SingularValidateData{};
    VardixGames::Json::NullableString project;

    bool operator==(const ValidateStatsData&) const = default;

    VARDIX_JSON_RECORD(ValidateStatsData, singular, project)
};

}  // namespace Scheme
