#pragma once
// The player's purchases (store key "payments"): the history, pending order ids and the dates and
// counters of the timed offers.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/PurchaseHistoryData.h"

namespace Scheme {

struct ProfilePaymentsData {
    VardixGames::Json::List<std::string> pendingPurchases = std::vector<std::string>{};
    VardixGames::Json::List<PurchaseHistoryData> purchases = std::vector<PurchaseHistoryData>{};
    Engine::DateTime nextStarterOfferAppearDate;
    Engine::DateTime AdsOfferStartDate;
    Engine::DateTime AdsOfferNextStartDate;
    std::int32_t TripleOfferCounter = -1;
    bool TripleOfferReady = false;
    Engine::DateTime TripleOfferStartDate;
    Engine::DateTime TripleOfferNextStartDate;

    bool operator==(const ProfilePaymentsData&) const = default;

    VARDIX_JSON_RECORD(ProfilePaymentsData, pendingPurchases, purchases, nextStarterOfferAppearDate,
                       AdsOfferStartDate, AdsOfferNextStartDate, TripleOfferCounter, TripleOfferReady,
                       TripleOfferStartDate, TripleOfferNextStartDate)
};

}  // namespace Scheme
