#pragma once
// One letter of an alphabet with its score; also the result of every letter draw.

#include <cstdint>

#include "libs/json/JsonRecord.h"

namespace Scheme {

struct LetterData {
    char16_t letter = 0;
    std::int32_t score = 0;

    bool IsItRandomLetter() const { return letter == u'*'; }

    bool operator==(const LetterData&) const = default;

    VARDIX_JSON_RECORD(LetterData, IsItRandomLetter, letter, score)
};

}  // namespace Scheme
