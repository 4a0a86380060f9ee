#pragma once
// One entry of the device's web payments: a payment with its product and the web store's mark.
// Written with the inherited price text first, then its own members, then the inherited ones.

#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/yookassa/YookassaExtraData.h"
#include "libs/yookassa/YookassaPaymentData.h"

namespace Yookassa {

struct YookassaPaymentFullData : YookassaPaymentData {
    VardixGames::Json::NullableString productId;
    std::optional<YookassaExtraData> extra;

    bool operator==(const YookassaPaymentFullData&) const = default;

    VARDIX_JSON_RECORD(YookassaPaymentFullData, localizedPrice, productId, extra, transactionId,
                       originalTransactionId, status, confirmationUrl, returnUrl, date, isTest, country,
                       currency, cost)
};

}  // namespace Yookassa
