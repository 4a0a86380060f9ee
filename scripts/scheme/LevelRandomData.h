#pragma once
// The "level_random" configuration: the random-letter settings per language.

#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/LetterProbabilitiesData.h"
#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

struct LevelRandomData : VersionedConfig {
    std::optional<LetterProbabilitiesData> probabilitiesRu;
    std::optional<LetterProbabilitiesData> probabilitiesEn;

    // The settings of the profile language.
    const std::optional<LetterProbabilitiesData>& GetData() const {
        return SchemeContext::ByLanguage(probabilitiesRu, probabilitiesEn,
                                         "[LevelRandomData] No probabilities for ");
    }

    bool operator==(const LevelRandomData&) const = default;

    VARDIX_JSON_RECORD(LevelRandomData, probabilitiesRu, probabilitiesEn, version)
};

}  // namespace Scheme
