#pragma once
// One card of a level: its grid place, layer, letter and special-card code. The card's kind is
// worked out from the code on first use and kept with the record.

#include <cstdint>
#include <utility>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/CardLogicType.h"

namespace Scheme {

struct CardData {
    using Logic = std::pair<CardLogicType, std::int32_t>;

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    char16_t letter = 0;
    VardixGames::Json::NullableString special;

    bool IsItRandomLetter() const { return letter == u'*'; }

    // The card's (kind, value): parsed from `special` on the first call and kept, so a feature flag
    // that changes later does not change an already parsed card. A kind whose flag is set, an
    // unknown code and a malformed number give (Default, 0).
    Logic GetLogicType();
    // The code the system writes for a kind; none for Unknown and Default.
    static VardixGames::Json::NullableString GetLogicType(CardLogicType logicType, std::int32_t data);
    static Logic ParseLogic(const VardixGames::Json::NullableString& special);

    // A copy of the record, the worked-out kind included.
    CardData Clone() const { return *this; }

    // Compares the JSON members only.
    bool operator==(const CardData& other) const {
        return x == other.x && y == other.y && z == other.z && letter == other.letter &&
               special == other.special;
    }

    VARDIX_JSON_RECORD(CardData, x, y, z, letter, special)

private:
    Logic logic_{CardLogicType::Unknown, 0};
};

}  // namespace Scheme
