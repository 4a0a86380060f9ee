#pragma once
// The body of a web payment creation: the buyer's device, the product, the receipt text and the
// attribution block.

#include <optional>

#include "libs/iap/ValidateStatsData.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Yookassa {

struct YookassaCreatePaymentRequestData {
    VardixGames::Json::NullableString playerId;
    VardixGames::Json::NullableString deviceId;
    VardixGames::Json::NullableString productId;
    VardixGames::Json::NullableString country;
    VardixGames::Json::NullableString osVersion;
    VardixGames::Json::NullableString receipt;  // the compact JSON of a YookassaReceipt
    std::optional<VardixGames::IAP::ValidateStatsData> stat = VardixGames::IAP::ValidateStatsData{};

    bool operator==(const YookassaCreatePaymentRequestData&) const = default;

    VARDIX_JSON_RECORD(YookassaCreatePaymentRequestData, playerId, deviceId, productId, country, osVersion,
                       receipt, stat)
};

}  // namespace Yookassa
