#pragma once
// The outcome of a level's extra goal: the goal and the value reached.

#include <cstdint>
#include <optional>

#include "libs/json/JsonRecord.h"
#include "scripts/scheme/ExtraGoalData.h"

namespace Scheme {

struct ExtraGoalResult {
    std::optional<ExtraGoalData> goalData;
    std::int32_t current = 0;

    // A time goal is met below its target, every other goal at or above it; no goal is never met.
    bool IsSuccess() const {
        if (!goalData) {
            return false;
        }
        return goalData->type == ExtraGoalType::Time ? current < goalData->required
                                                     : current >= goalData->required;
    }
    bool HasNoGoal() const { return !goalData.has_value(); }

    bool operator==(const ExtraGoalResult&) const = default;

    VARDIX_JSON_RECORD(ExtraGoalResult, IsSuccess, HasNoGoal, goalData, current)
};

}  // namespace Scheme
