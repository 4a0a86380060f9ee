#pragma once
// Which letter algorithm of the extra deck serves which levels, per language.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct AlgorithmSequence {
    struct AlgorithmSequenceItem {
        VardixGames::Json::NullableString algorithmName;
        std::int32_t levelStart = 0;
        std::int32_t levelEnd = 0;  // inclusive; -1 leaves the range open
        VardixGames::Json::List<std::string> languages;

        bool operator==(const AlgorithmSequenceItem&) const = default;

        VARDIX_JSON_RECORD(AlgorithmSequenceItem, algorithmName, levelStart, levelEnd, languages)
    };

    static constexpr const char* DefaultAlgorithmName = "assistance_easy";

    VardixGames::Json::List<AlgorithmSequenceItem> items;

    // Of the items for the profile language whose range holds the level, the one with the greatest
    // start (the first listed among equal starts); the default algorithm when none applies.
    std::string GetAlgorithmNameFromLevel(std::int32_t level) const;

    bool operator==(const AlgorithmSequence&) const = default;

    VARDIX_JSON_RECORD(AlgorithmSequence, items)
};

}  // namespace Scheme
