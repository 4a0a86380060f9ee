#include "sdk/store/StoreLedger.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace Sdk {

namespace {

constexpr std::array kStates = {TransactionState::PendingPayment, TransactionState::Unconfirmed,
                                TransactionState::Consumed, TransactionState::Owned,
                                TransactionState::Refunded};

TransactionState StateFromName(const std::string& name) {
    for (TransactionState state : kStates) {
        if (TransactionStateName(state) == name)
            return state;
    }
    throw std::invalid_argument("unknown transaction state " + name);
}

}  // namespace

std::string_view TransactionStateName(TransactionState state) {
    switch (state) {
        case TransactionState::PendingPayment:
            return "pending_payment";
        case TransactionState::Unconfirmed:
            return "unconfirmed";
        case TransactionState::Consumed:
            return "consumed";
        case TransactionState::Owned:
            return "owned";
        case TransactionState::Refunded:
            return "refunded";
    }
    return "unknown";
}

void StoreLedger::Load() {
    entries_.clear();
    const std::string text = Engine::KeyValueStore::GetString(StoreKey);
    if (text.empty())
        return;
    try {
        for (const auto& item : nlohmann::json::parse(text)) {
            LedgerEntry entry;
            entry.orderId = item.at("orderId").get<std::string>();
            entry.purchaseToken = item.at("purchaseToken").get<std::string>();
            entry.productId = item.at("productId").get<std::string>();
            entry.type = static_cast<ProductType>(std::clamp(item.at("type").get<int>(), 0, 2));
            entry.state = StateFromName(item.at("state").get<std::string>());
            entry.purchaseTimeMs = item.at("purchaseTime").get<std::int64_t>();
            entries_.push_back(std::move(entry));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[SimulatedStore] The ledger cannot be read and is kept aside: ") +
                           error.what());
        Engine::KeyValueStore::SetString(std::string(StoreKey) + ".damaged", text);
        Engine::KeyValueStore::DeleteKey(StoreKey);
        Engine::KeyValueStore::Save();
        entries_.clear();
    }
}

void StoreLedger::Save() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LedgerEntry& entry : entries_) {
        list.push_back({{"orderId", entry.orderId},
                        {"purchaseToken", entry.purchaseToken},
                        {"productId", entry.productId},
                        {"type", static_cast<int>(entry.type)},
                        {"state", TransactionStateName(entry.state)},
                        {"purchaseTime", entry.purchaseTimeMs}});
    }
    Engine::KeyValueStore::SetString(StoreKey, list.dump());
    Engine::KeyValueStore::Save();
}

void StoreLedger::Add(const LedgerEntry& entry) {
    entries_.push_back(entry);
}

LedgerEntry* StoreLedger::Find(const std::string& purchaseToken) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const LedgerEntry& e) { return e.purchaseToken == purchaseToken; });
    return it != entries_.end() ? &*it : nullptr;
}

const LedgerEntry* StoreLedger::FindUnconfirmed(const std::string& productId) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const LedgerEntry& e) {
        return e.productId == productId && e.IsUnconfirmed();
    });
    return it != entries_.end() ? &*it : nullptr;
}

bool StoreLedger::Owns(const std::string& productId) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LedgerEntry& e) {
        return e.productId == productId && e.state == TransactionState::Owned;
    });
}

}  // namespace Sdk
