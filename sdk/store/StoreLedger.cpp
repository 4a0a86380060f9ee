#include "sdk/store/StoreLedger.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/os/Files.h"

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

// Renames an unreadable ledger out of the way without replacing an earlier one; empty when it
// could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged";
    std::filesystem::path aside = base;
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = base + "." + std::to_string(n);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    return error ? std::filesystem::path() : aside;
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

void StoreLedger::Load(const std::filesystem::path& folder) {
    file_ = folder / FileName;
    entries_.clear();
    const std::optional<std::string> text = Engine::Files::Read(file_);
    if (!text && !std::filesystem::exists(file_))
        return;
    try {
        for (const auto& item : nlohmann::json::parse(text.value_or(""))) {
            LedgerEntry entry;
            entry.orderId = item.at("orderId").get<std::string>();
            entry.purchaseToken = item.at("purchaseToken").get<std::string>();
            entry.productId = item.at("productId").get<std::string>();
            entry.type = static_cast<ProductType>(std::clamp(item.at("type").get<int>(), 0, 2));
            entry.state = StateFromName(item.at("state").get<std::string>());
            entry.purchaseTimeMs = item.at("purchaseTime").get<std::int64_t>();
            entry.receipt = item.at("receipt").get<std::string>();
            entries_.push_back(std::move(entry));
        }
    } catch (const std::exception&) {
        entries_.clear();
        const std::filesystem::path aside = MoveAside(file_);
        Engine::Log::Error("[SimulatedStore] The ledger " + file_.string() + " cannot be read" +
                           (aside.empty() ? "" : " and is kept as " + aside.string()) +
                           "; an empty ledger is used");
    }
}

bool StoreLedger::Save() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LedgerEntry& entry : entries_) {
        list.push_back({{"orderId", entry.orderId},
                        {"purchaseToken", entry.purchaseToken},
                        {"productId", entry.productId},
                        {"type", static_cast<int>(entry.type)},
                        {"state", TransactionStateName(entry.state)},
                        {"purchaseTime", entry.purchaseTimeMs},
                        {"receipt", entry.receipt}});
    }
    return Engine::Files::WriteAtomic(file_, list.dump());
}

bool StoreLedger::Add(const LedgerEntry& entry) {
    entries_.push_back(entry);
    if (Save())
        return true;
    entries_.pop_back();
    return false;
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
