#pragma once
// One start or stop rule of an A/B test with its text and number arguments.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct TestRequirementData {
    VardixGames::Json::NullableString rule;
    VardixGames::Json::NullableString id;
    std::int32_t value = 0;

    bool operator==(const TestRequirementData&) const = default;

    VARDIX_JSON_RECORD(TestRequirementData, rule, id, value)
};

}  // namespace Scheme
