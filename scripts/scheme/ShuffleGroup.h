#pragma once
// One letter group of the shuffler cards: its letters per language and its weights by level.

#include <cstdint>
#include <optional>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ShuffleGroup {
    VardixGames::Json::StringMap<std::string> Chars;
    VardixGames::Json::IntMap<std::int32_t> Weights;

    // The letters of the profile language; none (and an error line) when the group has none.
    std::optional<std::string> GetChars() const;

    bool operator==(const ShuffleGroup&) const = default;

    VARDIX_JSON_RECORD(ShuffleGroup, Chars, Weights)
};

}  // namespace Scheme
