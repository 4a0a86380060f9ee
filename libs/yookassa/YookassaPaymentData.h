#pragma once
// One web payment as the billing server reports it: its transaction, state, payment page and
// price.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Yookassa {

struct YookassaPaymentData {
    VardixGames::Json::NullableString transactionId;
    VardixGames::Json::NullableString originalTransactionId;
    std::int32_t status = 0;  // 1: paid
    VardixGames::Json::NullableString confirmationUrl;
    VardixGames::Json::NullableString returnUrl;
    std::int64_t date = 0;
    bool isTest = false;
    VardixGames::Json::NullableString country;
    VardixGames::Json::NullableString currency;
    float cost = 0;

    // The price in the plain number form, a blank and the currency; computed, never read.
    std::string localizedPrice() const;

    bool operator==(const YookassaPaymentData&) const = default;

    VARDIX_JSON_RECORD(YookassaPaymentData, localizedPrice, transactionId, originalTransactionId, status,
                       confirmationUrl, returnUrl, date, isTest, country, currency, cost)
};

}  // namespace Yookassa
