#pragma once
// A weighted group of letters for the random-letter and extra-deck draws.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct LetterProbabilityData {
    std::int32_t weighting = 0;
    VardixGames::Json::NullableString letters;

    bool operator==(const LetterProbabilityData&) const = default;

    VARDIX_JSON_RECORD(LetterProbabilityData, weighting, letters)
};

}  // namespace Scheme
