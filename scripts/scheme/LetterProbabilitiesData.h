#pragma once
// How the random letters of a level are filled: the share of vowels and the groups to draw from.

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LetterProbabilityData.h"

namespace Scheme {

struct LetterProbabilitiesData {
    float vowelRateMin = 0;
    float vowelRateMax = 0;
    VardixGames::Json::List<LetterProbabilityData> vowelLetters;
    VardixGames::Json::List<LetterProbabilityData> consonantLetters;

    bool operator==(const LetterProbabilitiesData&) const = default;

    VARDIX_JSON_RECORD(LetterProbabilitiesData, vowelRateMin, vowelRateMax, vowelLetters, consonantLetters)
};

}  // namespace Scheme
