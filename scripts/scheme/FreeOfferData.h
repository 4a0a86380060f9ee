#pragma once
// A free offer of the bank file; carried in the file, read by nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/FreeOfferRequirementData.h"

namespace Scheme {

struct FreeOfferData {
    VardixGames::Json::NullableString id;
    std::optional<FreeOfferRequirementData> requirements = FreeOfferRequirementData{};
    VardixGames::Json::StringMap<std::int32_t> items = Engine::OrderedMap<std::string, std::int32_t>{};
    VardixGames::Json::List<std::string> actions = std::vector<std::string>{};

    bool operator==(const FreeOfferData&) const = default;

    VARDIX_JSON_RECORD(FreeOfferData, id, requirements, items, actions)
};

}  // namespace Scheme
