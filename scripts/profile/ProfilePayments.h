#pragma once
// The player's purchases (module "payments"): the history, pending order ids and the dates and
// counters the timed offers keep.

#include <string>
#include <vector>

#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfilePaymentsData.h"

namespace Game {

class ProfilePayments : public ProfileModule<Scheme::ProfilePaymentsData> {
public:
    std::string GetModuleName() const override { return "payments"; }

    // Fired with the pack id of every purchase added.
    VardixGames::Core::Signal<std::string> onPackBought;

    void AddPurchase(const std::string& packId, const std::string& transactionId = "",
                     const std::string& price = "");
    bool WasBoughtAtLeastOnce(const std::string& id) const;
    bool WasBoughtAtLeastOnce(const std::vector<std::string>* packIds) const;
    // Whether a purchase with this (non-empty) transaction id is in the history.
    bool HasTransaction(const std::string& transactionId) const;

    void AddPendingPurchase(const std::string& orderId);
    bool IsPendingPurchaseEmpty() const;
    const VardixGames::Json::List<std::string>& GetPendingPurchases() const { return data->pendingPurchases; }
    void RemovePendingPurchase(const std::string& orderId);
};

}  // namespace Game
