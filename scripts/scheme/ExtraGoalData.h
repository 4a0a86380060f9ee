#pragma once
// An extra goal of a level: its kind, the word length it counts from and its target.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "scripts/scheme/ExtraGoalType.h"

namespace Scheme {

struct ExtraGoalData {
    ExtraGoalType type = ExtraGoalType::None;
    std::int32_t typeValue = 0;
    std::int32_t required = 0;

    bool operator==(const ExtraGoalData&) const = default;

    VARDIX_JSON_RECORD(ExtraGoalData, type, typeValue, required)
};

}  // namespace Scheme
