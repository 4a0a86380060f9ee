#pragma once
// The receipt text of a web payment: a fresh transaction GUID and the buyer's e-mail block. Its
// compact JSON goes into the payment creation body as one string.

#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Yookassa {

struct YookassaReceipt {
    struct PayloadData {
        VardixGames::Json::NullableString email;

        bool operator==(const PayloadData&) const = default;

        VARDIX_JSON_RECORD(PayloadData, email)
    };

    VardixGames::Json::NullableString TransactionID;
    std::optional<PayloadData> Payload;

    bool operator==(const YookassaReceipt&) const = default;

    VARDIX_JSON_RECORD(YookassaReceipt, TransactionID, Payload)
};

}  // namespace Yookassa
