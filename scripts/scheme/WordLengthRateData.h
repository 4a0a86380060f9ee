#pragma once
// The weight of a buildable word of one length in the extra deck's useful-letter search.

#include <cstdint>

#include "libs/json/JsonRecord.h"

namespace Scheme {

struct WordLengthRateData {
    std::int32_t length = 0;
    std::int32_t rate = 0;

    bool operator==(const WordLengthRateData&) const = default;

    VARDIX_JSON_RECORD(WordLengthRateData, length, rate)
};

}  // namespace Scheme
