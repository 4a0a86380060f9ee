#include "tools/devserver/BillingLedger.h"

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/os/Files.h"

namespace DevTools {

BillingLedger::BillingLedger(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = Engine::Files::Read(file_);
    if (!text)
        return;
    try {
        const nlohmann::json stored = nlohmann::json::parse(*text);
        for (const auto& item : stored.at("entries")) {
            entries_.push_back({item.at("token").get<std::string>(),
                                item.at("transactionId").get<std::string>(),
                                item.at("productId").get<std::string>(), item.at("status").get<int>()});
        }
    } catch (const nlohmann::json::exception&) {
        entries_.clear();
        std::filesystem::path aside = file_;
        aside += ".damaged";
        std::error_code ignored;
        std::filesystem::rename(file_, aside, ignored);
        std::cerr << "The billing ledger " << file_.string() << " could not be read; it was moved to "
                  << aside.string() << '\n';
    }
}

const BillingEntry* BillingLedger::FindToken(const std::string& token) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const BillingEntry& entry) { return entry.token == token; });
    return found == entries_.end() ? nullptr : &*found;
}

const BillingEntry* BillingLedger::FindTransaction(const std::string& transactionId) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const BillingEntry& entry) {
        return entry.transactionId == transactionId;
    });
    return found == entries_.end() ? nullptr : &*found;
}

bool BillingLedger::Put(const BillingEntry& entry) {
    std::vector<BillingEntry> changed = entries_;
    const auto found = std::find_if(changed.begin(), changed.end(),
                                    [&](const BillingEntry& e) { return e.token == entry.token; });
    if (found == changed.end())
        changed.push_back(entry);
    else
        *found = entry;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BillingEntry& e : changed) {
        list.push_back({{"token", e.token},
                        {"transactionId", e.transactionId},
                        {"productId", e.productId},
                        {"status", e.status}});
    }
    if (!Engine::Files::WriteAtomic(file_, nlohmann::ordered_json{{"entries", list}}.dump(1)))
        return false;
    entries_ = std::move(changed);
    return true;
}

}  // namespace DevTools
