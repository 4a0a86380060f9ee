#include "scripts/profile/ProfilePayments.h"

#include <algorithm>

namespace Game {

void ProfilePayments::AddPurchase(const std::string& packId, const std::string& transactionId,
                                  const std::string& price) {
    Scheme::PurchaseHistoryData purchase;
    purchase.packId = packId;
    purchase.transactionId = transactionId;
    purchase.price = price;
    if (!data->purchases) {
        data->purchases.emplace();
    }
    data->purchases->push_back(std::move(purchase));
    SetDirty();
    onPackBought.Fire(packId);
}

bool ProfilePayments::WasBoughtAtLeastOnce(const std::string& id) const {
    const auto& purchases = data->purchases;
    return purchases && std::any_of(purchases->begin(), purchases->end(),
                                    [&](const Scheme::PurchaseHistoryData& p) { return p.packId == id; });
}

bool ProfilePayments::WasBoughtAtLeastOnce(const std::vector<std::string>* packIds) const {
    return packIds && std::any_of(packIds->begin(), packIds->end(),
                                  [this](const std::string& id) { return WasBoughtAtLeastOnce(id); });
}

bool ProfilePayments::HasTransaction(const std::string& transactionId) const {
    const auto& purchases = data->purchases;
    return !transactionId.empty() && purchases &&
           std::any_of(purchases->begin(), purchases->end(), [&](const Scheme::PurchaseHistoryData& p) {
               return p.transactionId == transactionId;
           });
}

void ProfilePayments::AddPendingPurchase(const std::string& orderId) {
    if (!data->pendingPurchases) {
        data->pendingPurchases.emplace();
    }
    std::vector<std::string>& pending = *data->pendingPurchases;
    if (std::find(pending.begin(), pending.end(), orderId) == pending.end()) {
        pending.push_back(orderId);
        SetDirty();
    }
}

bool ProfilePayments::IsPendingPurchaseEmpty() const {
    return !data->pendingPurchases || data->pendingPurchases->empty();
}

void ProfilePayments::RemovePendingPurchase(const std::string& orderId) {
    if (!data->pendingPurchases) {
        return;
    }
    std::vector<std::string>& pending = *data->pendingPurchases;
    auto found = std::find(pending.begin(), pending.end(), orderId);
    if (found != pending.end()) {
        pending.erase(found);
        SetDirty();
    }
}

}  // namespace Game
