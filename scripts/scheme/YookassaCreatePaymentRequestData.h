#pragma once
// The body of a web payment creation: the buyer's device, the product, the receipt text and the
// attribution block.

#include <cstdint>
#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct YookassaCreatePaymentRequestData {
    struct SingularData {
        VardixGames::Json::NullableString aifa;
        VardixGames::Json::NullableString asid;
        VardixGames::Json::NullableString andi;
        VardixGames::Json::NullableString amid;
        VardixGames::Json::NullableString idfa;
        VardixGames::Json::NullableString idfv;
        std::int32_t att = 0;

        bool operator==(const SingularData&) const = default;

        VARDIX_JSON_RECORD(SingularData, aifa, asid, andi, amid, idfa, idfv, att)
    };

    struct StatData {
        std::optional<SingularData> singular = SingularData{};
        VardixGames::Json::NullableString project;  // a flat JSON object as text

        bool operator==(const StatData&) const = default;

        VARDIX_JSON_RECORD(StatData, singular, project)
    };

    VardixGames::Json::NullableString playerId;
    VardixGames::Json::NullableString deviceId;
    VardixGames::Json::NullableString productId;
    VardixGames::Json::NullableString country;
    VardixGames::Json::NullableString osVersion;
    VardixGames::Json::NullableString receipt;  // the compact JSON of a YookassaReceipt
    std::optional<StatData> stat = StatData{};

    bool operator==(const YookassaCreatePaymentRequestData&) const = default;

    VARDIX_JSON_RECORD(YookassaCreatePaymentRequestData, playerId, deviceId, productId, country, osVersion,
                       receipt, stat)
};

}  // namespace Scheme
