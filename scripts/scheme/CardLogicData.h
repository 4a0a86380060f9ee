#pragma once
// A card's kind and value as a record of two get-only properties; only its JSON form exists, and
// it always holds the defaults.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "scripts/scheme/CardLogicType.h"

namespace Scheme {

struct CardLogicData {
    CardLogicType Type() const { return CardLogicType::Unknown; }
    std::int32_t Value() const { return 0; }

    VARDIX_JSON_RECORD(CardLogicData, Type, Value)
};

}  // namespace Scheme
