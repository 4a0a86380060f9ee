#pragma once
// One completed purchase: the pack, the price text the store showed, the store's transaction id
// and when it happened.

#include "engine/app/Clock.h"
#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct PurchaseHistoryData {
    VardixGames::Json::NullableString packId;
    VardixGames::Json::NullableString price;
    VardixGames::Json::NullableString transactionId;
    Engine::DateTime time = Engine::Clock::UtcNow();

    bool operator==(const PurchaseHistoryData&) const = default;

    VARDIX_JSON_RECORD(PurchaseHistoryData, packId, price, transactionId, time)
};

}  // namespace Scheme
