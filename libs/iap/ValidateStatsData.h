#pragma once
// The attribution ids and the purchase context (a JSON text in a string) of a receipt validation.

#include <cstdint>
#include <optional>

#include "libs/iap/SingularValidateData.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::IAP {

struct ValidateStatsData {
    std::optional<SingularValidateData> singular = SingularValidateData{};
    VardixGames::Json::NullableString project;

    bool operator==(const ValidateStatsData&) const = default;

    VARDIX_JSON_RECORD(ValidateStatsData, singular, project)
};

}  // namespace VardixGames::IAP
