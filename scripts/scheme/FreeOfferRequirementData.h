#pragma once
// The level from which a free offer is met.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct FreeOfferRequirementData {
    std::int32_t level = 1;

    bool operator==(const FreeOfferRequirementData&) const = default;

    VARDIX_JSON_RECORD(FreeOfferRequirementData, level)
};

}  // namespace Scheme
