/*
 * Carries what the caller knows of a purchase into IAPServer::ValidateReceipt, which completes
 * stat and moves the whole into a request.
 */
#pragma once
// The body of a receipt validation: the purchase, the device and the store's receipt.

#include <cstdint>
#include <optional>

#include "libs/iap/ValidateStatsData.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::IAP {

struct ValidateReceiptData {
    // Starts filled, and ValidateReceipt creates it again if the caller emptied it, so project
    // survives only in a stat left in place.
    std::optional<ValidateStatsData> stat = ValidateStatsData{};
    VardixGames::Json::NullableString deviceId;
    VardixGames::Json::NullableString productId;
    float cost = 0;
    VardixGames::Json::NullableString currency;
    VardixGames::Json::NullableString country;
    VardixGames::Json::NullableString osVersion;
    VardixGames::Json::NullableString receipt;

    bool operator==(const ValidateReceiptData&) const = default;

    VARDIX_JSON_RECORD(ValidateReceiptData, stat, deviceId, productId, cost, currency, country, osVersion,
                       receipt)
};

}  // namespace VardixGames::IAP
