#pragma once
// One group of an A/B test: its weight and the configuration it swaps in.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct TestGroupData {
    std::int32_t weight = 50;
    VardixGames::Json::NullableString cfg;

    bool operator==(const TestGroupData&) const = default;

    VARDIX_JSON_RECORD(TestGroupData, weight, cfg)
};

}  // namespace Scheme
